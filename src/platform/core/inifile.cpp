// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inifile.h"
#include "errors.h"
#include "safefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using SafeFile::notRegularFile;
using SafeFile::systemError;

// How names are compared: without the blanks around them, case folded. Names
// are nearly always short ASCII, which is folded into a buffer of the
// object's own: a lookup then allocates nothing. The name refers into the
// buffer, so the object is not copied; toString() gives a name to keep.
class FoldedName
{
public:
    explicit FoldedName(QStringView name)
    {
        name = name.trimmed();
        if (name.size() <= Capacity) {
            qsizetype i = 0;
            for (; i < name.size(); ++i) {
                const char16_t c = name[i].unicode();
                if (c >= 0x80)
                    break;
                m_buffer[i] = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
            }
            if (i == name.size()) {
                m_name = QString::fromRawData(reinterpret_cast<const QChar *>(m_buffer), name.size());
                return;
            }
        }
        m_name = name.toString().toCaseFolded();
    }
    FoldedName(const FoldedName &) = delete;
    FoldedName &operator=(const FoldedName &) = delete;

    // Valid while this object lives.
    const QString &name() const { return m_name; }
    // A copy of its own, to be kept.
    QString toString() const { return QString(m_name.constData(), m_name.size()); }

private:
    static constexpr qsizetype Capacity = 48;
    char16_t m_buffer[Capacity];
    QString m_name;
};

// A line "key=value" with a non-empty key, both without the blanks around
// them; comment lines (";...") are not keys.
struct KeyLine
{
    QStringView name;
    QStringView value;
};

std::optional<KeyLine> splitKeyLine(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.startsWith(u';'))
        return std::nullopt;
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq <= 0)
        return std::nullopt;
    const QStringView name = trimmed.left(eq).trimmed();
    if (name.isEmpty())
        return std::nullopt;
    return KeyLine{name, trimmed.mid(eq + 1).trimmed()};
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
bool parseInteger(QStringView text, int *out)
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

QString tooLarge()
{
    return QStringLiteral("the file is larger than %1 bytes").arg(IniFile::MaxFileSize);
}

// Where c next occurs in data from start on, or data.size(); searched by the
// library, which is much faster on long lines than a loop of our own.
qsizetype nextOf(QByteArrayView data, qsizetype start, char c)
{
    const void *found = std::memchr(data.data() + start, c, size_t(data.size() - start));
    return found ? static_cast<const char *>(found) - data.data() : data.size();
}

qsizetype nextOf(QStringView data, qsizetype start, char c)
{
    const qsizetype found = data.indexOf(QLatin1Char(c), start);
    return found < 0 ? data.size() : found;
}

// Calls f with each line of data, without its end: LF, CR LF or a lone CR.
// The next LF and the next CR are each searched once and kept until passed,
// so that the whole is linear whichever of the two the file uses.
template<typename View, typename F>
void forEachLine(View data, F f)
{
    const qsizetype size = data.size();
    qsizetype start = 0;
    qsizetype lf = -1;
    qsizetype cr = -1;
    while (start < size) {
        if (lf < start)
            lf = nextOf(data, start, '\n');
        if (cr < start)
            cr = nextOf(data, start, '\r');
        qsizetype end = qMin(lf, cr);
        f(data.sliced(start, end - start));
        if (end == cr && end + 1 == lf)
            ++end;
        start = end + 1;
    }
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
    load();
}

IniFile::Contents IniFile::readPath(const QString &path)
{
    Contents out;
    if (path.isEmpty())
        return out;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        // No file (a dangling link, a missing folder) is the first start.
        if (errno != ENOENT && errno != ENOTDIR) {
            out.exists = true;
            out.error = systemError(errno);
        }
        return out;
    }
    out.exists = true;
    // Checked before opening: opening a FIFO waits for a writer, and opening
    // a device may act on it.
    if (!S_ISREG(info.st_mode)) {
        out.error = notRegularFile();
        return out;
    }
    if (info.st_size > MaxFileSize) {
        out.error = tooLarge();
        return out;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        out.error = systemError(errno);
        return out;
    }
    // It may have been swapped for something else since the check.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        out.error = notRegularFile();
        return out;
    }
    // Read one byte more than allowed so that a file that grew meanwhile is caught too.
    QByteArray bytes(qsizetype(qMin<qint64>(info.st_size, MaxFileSize)) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > MaxFileSize)
                break;
            bytes.resize(qMin<qsizetype>(bytes.size() * 2, MaxFileSize + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.error = systemError(errno);
            ::close(fd);
            return out;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > MaxFileSize) {
        out.error = tooLarge();
        return out;
    }
    bytes.truncate(got);
    out.bytes = bytes;
    return out;
}

QByteArray IniFile::fingerprint(const Contents &contents)
{
    if (!contents.error.isEmpty())
        return QByteArray();                      // unknown
    if (!contents.exists)
        return QByteArrayLiteral("-");
    return QCryptographicHash::hash(contents.bytes, QCryptographicHash::Sha256);
}

void IniFile::load()
{
    parse({});
    const Contents contents = readPath(m_path);
    m_diskFingerprint = fingerprint(contents);
    if (!contents.error.isEmpty()) {
        m_readFailed = true;
        m_readError = contents.error;
        return;
    }
    parse(decodeLines(contents.bytes));
}

QString IniFile::readFailureMessage() const
{
    return QStringLiteral("Unable to read %1: %2").arg(m_path, m_readError);
}

bool IniFile::changedOnDisk() const
{
    if (m_diskFingerprint.isNull())
        return false;
    const QByteArray now = fingerprint(readPath(m_path));
    return !now.isNull() && now != m_diskFingerprint;
}

QList<IniFile::Line> IniFile::splitText(const QString &text)
{
    QList<Line> lines;
    lines.reserve(text.count(u'\n') + 1);
    forEachLine(QStringView(text), [&lines](QStringView line) { lines.append(Line{line.toString(), {}}); });
    return lines;
}

QList<IniFile::Line> IniFile::decodeLines(const QByteArray &bytes)
{
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    // Files written by the program are UTF-8; older ones come in the Russian
    // 8-bit code page, and a user's editor may have added lines in either.
    // Cyrillic in that code page is almost never valid UTF-8, so each line
    // that is not valid UTF-8 is read as Windows-1251. A further byte-order
    // mark is a character of the text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString whole = utf8(data);
    if (!utf8.hasError())
        return splitText(whole);

    // Opening the code page's converter costs far more than a short file's
    // decoding, so it is opened once; its state is reset for every line.
    static QStringDecoder cp1251("Windows-1251");
    QList<Line> lines;
    lines.reserve(data.count('\n') + 1);
    forEachLine(data, [&](QByteArrayView line) {
        utf8.resetState();
        QString text = utf8(line);
        if (!utf8.hasError()) {
            lines.append(Line{std::move(text), {}});
            return;
        }
        if (cp1251.isValid()) {
            cp1251.resetState();
            text = cp1251(line);
        } else {
            text = QString::fromLatin1(line);
        }
        lines.append(Line{std::move(text), line.toByteArray()});
    });
    return lines;
}

void IniFile::parse(QList<Line> lines)
{
    m_sections.clear();
    m_sectionIndex.clear();

    // The headers are found first, so that each section's lines are moved
    // into place in one go instead of appended one at a time.
    struct Header
    {
        qsizetype line;
        QString id;
    };
    QList<Header> headers;
    QString name;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (sectionName(std::as_const(lines)[i].text, &name))
            headers.append(Header{i, FoldedName(name).toString()});

    const auto take = [&lines](qsizetype from, qsizetype to) {
        return QList<Line>(std::make_move_iterator(lines.begin() + from), std::make_move_iterator(lines.begin() + to));
    };
    m_sections.reserve(size_t(headers.size()) + 1);
    m_sectionIndex.reserve(headers.size());
    m_sections.emplace_back();   // the lines before the first section
    m_sections.back().lines = take(0, headers.isEmpty() ? lines.size() : headers.first().line);
    for (qsizetype h = 0; h < headers.size(); ++h) {
        const qsizetype at = headers[h].line;
        const qsizetype end = h + 1 < headers.size() ? headers[h + 1].line : lines.size();
        Section &section = m_sections.emplace_back();
        section.header = std::move(lines[at]);
        section.lines = take(at + 1, end);
        if (!m_sectionIndex.contains(headers[h].id))   // the first of two same-named sections wins
            m_sectionIndex.insert(headers[h].id, int(m_sections.size() - 1));
    }
}

void IniFile::index(const Section &section)
{
    if (section.indexed)
        return;
    section.indexed = true;
    if (section.header.text.isEmpty())   // keys before the first section are never read
        return;
    for (int i = 0; i < section.lines.size(); ++i) {
        const auto line = splitKeyLine(section.lines[i].text);
        if (!line)
            continue;
        const QString id = FoldedName(line->name).toString();
        if (!section.keys.contains(id))     // the first of two same-named keys wins
            section.keys.insert(id, i);
        section.lastKeyLine = i;
    }
}

const IniFile::Section *IniFile::findSection(const QString &section) const
{
    const auto it = m_sectionIndex.constFind(FoldedName(section).name());
    if (it == m_sectionIndex.constEnd())
        return nullptr;
    const Section *found = &m_sections[size_t(*it)];
    index(*found);
    return found;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    const Section *found = findSection(section);
    if (!found)
        return names;
    names.reserve(found->keys.size());
    for (auto it = found->keys.constBegin(); it != found->keys.constEnd(); ++it)
        if (const auto line = splitKeyLine(found->lines[*it].text))
            names.append(line->name.toString());
    return names;
}

std::optional<QStringView> IniFile::value(const QString &section, const QString &key) const
{
    const Section *found = findSection(section);
    if (!found)
        return std::nullopt;
    const auto it = found->keys.constFind(FoldedName(key).name());
    if (it == found->keys.constEnd())
        return std::nullopt;
    return splitKeyLine(found->lines[*it].text)->value;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const auto found = value(section, key);
    return found ? found->toString() : def;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    // An empty value reads as the default too.
    int number = 0;
    const auto found = value(section, key);
    return found && parseInteger(*found, &number) ? number : def;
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

    const FoldedName sectionKey(section);
    const FoldedName keyKey(key);
    const auto sectionIt = m_sectionIndex.constFind(sectionKey.name());
    if (sectionIt == m_sectionIndex.constEnd()) {
        Section added;
        added.header = Line{u'[' + section + u']', {}};
        added.lines.append(Line{key + u'=' + clean, {}});
        added.keys.insert(keyKey.toString(), 0);
        added.lastKeyLine = 0;
        added.indexed = true;
        m_sections.push_back(std::move(added));
        m_sectionIndex.insert(sectionKey.toString(), int(m_sections.size() - 1));
        m_modified = true;
        return;
    }

    Section &target = m_sections[size_t(*sectionIt)];
    index(target);
    const auto keyIt = target.keys.constFind(keyKey.name());
    if (keyIt != target.keys.constEnd()) {
        Line &line = target.lines[*keyIt];
        const KeyLine old = *splitKeyLine(line.text);
        if (old.value == clean)   // same value: the line stays as it is
            return;
        line = Line{old.name.toString() + u'=' + clean, {}};
        m_modified = true;
        return;
    }

    // After the section's last key, so that blank lines and comments that
    // close the section stay between it and the next one. Only non-key lines
    // follow that point, so the key positions stay valid.
    const int at = target.lastKeyLine + 1;
    target.lines.insert(at, Line{key + u'=' + clean, {}});
    target.keys.insert(keyKey.toString(), at);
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
        if (!section.header.text.isEmpty()) {
            out += section.header.text;
            out += u'\n';
        }
        for (const Line &line : section.lines) {
            out += line.text;
            out += u'\n';
        }
    }
    return out;
}

QByteArray IniFile::bytes() const
{
    QByteArray out;
    // Runs of lines without raw bytes are encoded in one go rather than a
    // line at a time: most files have no raw line at all.
    QString run;
    const auto flush = [&out, &run] {
        out += run.toUtf8();
        run.clear();
    };
    const auto append = [&](const Line &line) {
        if (line.raw.isEmpty()) {
            run += line.text;
            run += u'\n';
            return;
        }
        flush();
        out += line.raw;
        out += '\n';
    };
    for (const Section &section : m_sections) {
        if (!section.header.text.isEmpty())
            append(section.header);
        for (const Line &line : section.lines)
            append(line);
    }
    flush();
    // A text that starts with a byte-order mark of its own keeps it: the
    // reader takes the first one for the file's.
    if (out.startsWith("\xEF\xBB\xBF"))
        out.prepend("\xEF\xBB\xBF");
    return out;
}

void IniFile::setText(const QString &text)
{
    parse(splitText(text));
    m_readFailed = false;
    m_readError.clear();
    m_modified = false;
}

void IniFile::setBytes(const QByteArray &bytes)
{
    parse(decodeLines(bytes));
    m_readFailed = false;
    m_readError.clear();
    m_modified = false;
}

void IniFile::updateFile()
{
    // Never replace a file whose contents we could not read.
    if (m_readFailed)
        throw EIniFileNotRead(m_path, m_readError);
    if (!m_modified)
        return;
    const QByteArray data = bytes();
    // The settings folder is ours to make on the first save.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (const auto reason = SafeFile::write(m_path, data))
        throw EIniFileException(m_path, *reason);
    Contents written;
    written.exists = true;
    written.bytes = data;
    m_diskFingerprint = fingerprint(written);
    m_modified = false;
}
