// Texts are bytes, one byte a character; windows show them as Latin-1.
#pragma once
#include <QString>
#include <string>

namespace syl {

inline QString ToQ(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQ(const QString& s) { return s.toLatin1().toStdString(); }

}  // namespace syl
