#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

class QIODevice;

namespace partwright::builtin::sheets {

// What the .xls reading process hands back to the program: the sheets and cell values FreeXL
// gave, or the reason it refused the file. The program reads it as untrusted input, since the
// process may have been cut short anywhere.
class XlsCellStream final {
 public:
  enum class Kind : std::uint8_t { Number = 1, Text, Date, DateTime, Time };

  struct Cell {
    int row = 0;     // 1-based
    int column = 0;  // 1-based
    Kind kind = Kind::Number;
    double number = 0;
    QString text;  // FreeXL's text; dates and times as "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", ...
  };

  // Called as the stream is decoded.
  struct Reader {
    std::function<void(const QString& name)> sheet;
    std::function<void(const Cell& cell)> cell;
  };

  // The writing side, in the reading process.
  class Writer final {
   public:
    explicit Writer(QIODevice& device);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    void sheet(const QString& name);
    void cell(const Cell& cell);
    // Ends a complete workbook, or ends the stream with the reason the file was refused.
    void finish();
    void refuse(const QString& reason);
    bool ok() const;

   private:
    struct Data;
    Data* data_;
  };

  // Decodes BYTES into READER. Returns the reason when the stream holds a refusal, and throws
  // AutomationError 1004 when it is cut short or malformed.
  static QString decode(const QByteArray& bytes, const Reader& reader);
};

}  // namespace partwright::builtin::sheets
