// Texts are bytes, one byte a character; windows show them as Latin-1.
// File and folder names are not texts: they are bytes in the file system's encoding and cross
// between the windows and the core only through PathToQ / PathFromQ.
#pragma once
#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace syl {

inline QString ToQ(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQ(const QString& s) { return s.toLatin1().toStdString(); }

// A file or folder name as the windows show and take it.
inline QString PathToQ(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}
inline std::string PathFromQ(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A message or caption built from fixed wording and file names. The wording is plain ASCII,
// so a text that reads as a file name in the file system's encoding is one; any other text
// carries bytes of a file's content and shows as Latin-1.
inline QString MessageToQ(const std::string& text) {
  const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  const QString asName = QFile::decodeName(bytes);
  return QFile::encodeName(asName) == bytes ? asName : ToQ(text);
}

}  // namespace syl
