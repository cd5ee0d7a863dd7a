#pragma once

namespace partwright {

// How a text file's bytes stand for its characters. A rewritten file keeps the one it had.
enum class TextEncoding { Utf8, Utf8WithBom, Gb18030, Gb18030WithBom };

}  // namespace partwright
