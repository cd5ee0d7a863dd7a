#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct UCollator;

namespace partwright {

// The collation of a spreadsheet's text sort: Chinese (zh_CN) without case, with Latin text
// before Chinese text, as the spreadsheet programs sort; Latin alphabetically, Chinese by pinyin.
// ICU's own Chinese collation puts the Han script first and QCollator cannot reorder scripts, so
// this speaks to ICU directly. Throws std::runtime_error when ICU has no Chinese collation.
class SortCollator {
 public:
  SortCollator();
  ~SortCollator();
  SortCollator(SortCollator&&) noexcept;
  SortCollator& operator=(SortCollator&&) noexcept;
  SortCollator(const SortCollator&) = delete;
  SortCollator& operator=(const SortCollator&) = delete;

  // Negative, zero or positive.
  int compare(const QString& a, const QString& b) const;
  // Byte strings that compare (memcmp order) as the texts do.
  QByteArray sortKey(const QString& text) const;

 private:
  struct Close {
    void operator()(UCollator* collator) const;
  };
  std::unique_ptr<UCollator, Close> collator_;
};

}  // namespace partwright
