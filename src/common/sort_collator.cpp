/*
 * Wraps one ICU collator, configured in the constructor and closed by the unique_ptr's deleter.
 * Both compare and sortKey use it, so they follow the same order; a sort of many texts can compute
 * each key once and then compare bytes.
 */
#include "common/sort_collator.h"

#include <unicode/ucol.h>
#include <unicode/uscript.h>

#include <stdexcept>

namespace partwright {

namespace {

// QString and ICU both use UTF-16, so the text is passed without conversion; the pointer holds
// only while the string lives unchanged.
const UChar* utf16(const QString& text) { return reinterpret_cast<const UChar*>(text.utf16()); }

}  // namespace

void SortCollator::Close::operator()(UCollator* collator) const { ucol_close(collator); }

SortCollator::SortCollator() {
  UErrorCode status = U_ZERO_ERROR;
  collator_.reset(ucol_open("zh_CN", &status));
  if (U_FAILURE(status)) throw std::runtime_error("no Chinese collation in ICU");
  // Secondary strength ignores case ("a" equals "A") and keeps accents apart.
  ucol_setStrength(collator_.get(), UCOL_SECONDARY);
  // Digits and punctuation, not listed here, still sort ahead of both scripts.
  const int32_t latinFirst[] = {USCRIPT_LATIN, USCRIPT_HAN};
  ucol_setReorderCodes(collator_.get(), latinFirst, 2, &status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU cannot reorder the Chinese collation");
}

SortCollator::~SortCollator() = default;
SortCollator::SortCollator(SortCollator&&) noexcept = default;
SortCollator& SortCollator::operator=(SortCollator&&) noexcept = default;

int SortCollator::compare(const QString& a, const QString& b) const {
  return ucol_strcoll(collator_.get(), utf16(a), static_cast<int32_t>(a.size()), utf16(b),
                      static_cast<int32_t>(b.size()));
}

QByteArray SortCollator::sortKey(const QString& text) const {
  const auto length = static_cast<int32_t>(text.size());
  QByteArray key(64, Qt::Uninitialized);
  // Returns the full key size even when the buffer is too small: a key of 100 bytes fails to fit
  // the first 64, so the buffer grows to 100 and the key is made again.
  int32_t needed = ucol_getSortKey(collator_.get(), utf16(text), length,
                                   reinterpret_cast<uint8_t*>(key.data()), key.size());
  if (needed > key.size()) {
    key.resize(needed);
    needed = ucol_getSortKey(collator_.get(), utf16(text), length,
                             reinterpret_cast<uint8_t*>(key.data()), key.size());
  }
  key.resize(needed);
  return key;
}

}  // namespace partwright
