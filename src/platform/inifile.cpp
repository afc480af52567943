#include "inifile.h"
#include "errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <limits>

namespace {

QString folded(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

// A line "key=value" with a non-empty key; comment lines (";...") are not keys.
bool splitKeyLine(QStringView line, QString *key, QString *value)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.startsWith(u';'))
        return false;
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq <= 0)
        return false;
    const QStringView name = trimmed.left(eq).trimmed();
    if (name.isEmpty())
        return false;
    if (key)
        *key = name.toString();
    if (value)
        *value = trimmed.mid(eq + 1).trimmed().toString();
    return true;
}

// A line "[name]"; the name is what lies between the bracket and the last "]".
bool sectionName(QStringView line, QString *name)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return false;
    const qsizetype close = trimmed.lastIndexOf(u']');
    if (close <= 0)
        return false;
    *name = trimmed.mid(1, close - 1).trimmed().toString();
    return true;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    if (isAsciiDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Decimal with an optional sign, or hexadecimal after 0x/0X; nothing else.
// A hexadecimal value is a 32-bit pattern, so 0xFFFFFFFF reads as -1.
bool parseInteger(const QString &text, int *out)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        i += 2;
        if (i == text.size())
            return false;
        quint64 bits = 0;
        for (; i < text.size(); ++i) {
            const int digit = hexValue(text[i]);
            if (digit < 0)
                return false;
            bits = bits * 16 + quint64(digit);
            if (bits > 0xFFFFFFFFull)
                return false;
        }
        const quint32 pattern = negative ? quint32(0) - quint32(bits) : quint32(bits);
        *out = int(qint32(pattern));
        return true;
    }
    if (i == text.size())
        return false;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i]))
            return false;
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return false;
    *out = int(value);
    return true;
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
    load();
}

void IniFile::load()
{
    parse(QString());
    const QFileInfo info(m_path);
    if (!info.exists())
        return;
    if (info.isDir() || info.size() > MaxFileSize) {
        m_readFailed = true;
        return;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_readFailed = true;
        return;
    }
    // Read one byte more than allowed so that a file that grew meanwhile is caught too.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxFileSize) {
        m_readFailed = true;
        return;
    }
    parse(decode(bytes));
}

QString IniFile::decode(const QByteArray &bytes)
{
    // Files written by the program are UTF-8; older ones come in the Russian
    // 8-bit code page. Cyrillic in that code page is almost never valid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1251("Windows-1251");
    if (cp1251.isValid())
        return cp1251(bytes);
    return QString::fromLatin1(bytes);
}

void IniFile::parse(const QString &text)
{
    m_sections.clear();
    m_sectionIndex.clear();
    m_sections.emplace_back();   // the lines before the first section

    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        qsizetype lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == u'\r')
            --lineEnd;
        const QString line = text.mid(start, lineEnd - start);
        start = end + 1;

        QString name;
        if (sectionName(line, &name)) {
            Section section;
            section.header = line;
            m_sections.push_back(std::move(section));
            const QString id = folded(name);
            if (!m_sectionIndex.contains(id))   // the first of two same-named sections wins
                m_sectionIndex.insert(id, int(m_sections.size() - 1));
        } else {
            m_sections.back().lines.append(line);
        }
    }
}

void IniFile::index(const Section &section)
{
    if (section.indexed)
        return;
    section.indexed = true;
    if (section.header.isEmpty())   // keys before the first section are never read
        return;
    QString key;
    for (int i = 0; i < section.lines.size(); ++i) {
        if (!splitKeyLine(section.lines[i], &key, nullptr))
            continue;
        const QString id = folded(key);
        if (!section.keys.contains(id))     // the first of two same-named keys wins
            section.keys.insert(id, i);
        section.lastKeyLine = i;
    }
}

const IniFile::Section *IniFile::findSection(const QString &section) const
{
    const auto it = m_sectionIndex.constFind(folded(section));
    if (it == m_sectionIndex.constEnd())
        return nullptr;
    const Section *found = &m_sections[size_t(*it)];
    index(*found);
    return found;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const Section *found = findSection(section);
    if (!found)
        return def;
    const auto it = found->keys.constFind(folded(key));
    if (it == found->keys.constEnd())
        return def;
    QString value;
    splitKeyLine(found->lines[*it], nullptr, &value);
    return value;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    int value = 0;
    return parseInteger(readString(section, key, QString()), &value) ? value : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // A line break inside a value would split it into lines of its own.
    QString clean = value;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');

    const QString sectionKey = folded(section);
    const QString keyKey = folded(key);
    const auto sectionIt = m_sectionIndex.constFind(sectionKey);
    if (sectionIt == m_sectionIndex.constEnd()) {
        Section added;
        added.header = u'[' + section + u']';
        added.lines.append(key + u'=' + clean);
        added.keys.insert(keyKey, 0);
        added.lastKeyLine = 0;
        added.indexed = true;
        m_sections.push_back(std::move(added));
        m_sectionIndex.insert(sectionKey, int(m_sections.size() - 1));
        m_modified = true;
        return;
    }

    Section &target = m_sections[size_t(*sectionIt)];
    index(target);
    const auto keyIt = target.keys.constFind(keyKey);
    if (keyIt != target.keys.constEnd()) {
        QString &line = target.lines[*keyIt];
        QString name, old;
        splitKeyLine(line, &name, &old);
        if (old == clean)   // same value: the line stays as it is
            return;
        line = name + u'=' + clean;
        m_modified = true;
        return;
    }

    // After the section's last key, so that blank lines and comments that
    // close the section stay between it and the next one. Only non-key lines
    // follow that point, so the key positions stay valid.
    const int at = target.lastKeyLine + 1;
    target.lines.insert(at, key + u'=' + clean);
    target.keys.insert(keyKey, at);
    target.lastKeyLine = at;
    m_modified = true;
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString IniFile::text() const
{
    QString out;
    for (const Section &section : m_sections) {
        if (!section.header.isEmpty()) {
            out += section.header;
            out += u'\n';
        }
        for (const QString &line : section.lines) {
            out += line;
            out += u'\n';
        }
    }
    return out;
}

void IniFile::setText(const QString &text)
{
    parse(text);
    m_readFailed = false;
    m_modified = false;
}

void IniFile::updateFile()
{
    // Never replace a file whose contents we could not read.
    if (m_readFailed)
        throw EIniFileException(m_path);
    if (!m_modified)
        return;
    const QFileInfo info(m_path);
    QDir().mkpath(info.absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw EIniFileException(m_path);
    const QByteArray bytes = text().toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        throw EIniFileException(m_path);
    }
    m_modified = false;
}
