// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inifile.h"
#include "errors.h"
#include "inisyntax.h"
#include "safefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <new>
#include <QCoreApplication>

using IniSyntax::FoldedName;
using IniSyntax::KeyLine;
using IniSyntax::sectionName;
using IniSyntax::splitKeyLine;

namespace {

// Whether a line of the file may be a section's header: its first byte
// after ASCII blanks is "[", or one that may start a blank of another kind.
// Saves decoding the many lines that cannot be.
bool mayBeHeader(QByteArrayView line)
{
    for (const char c : line) {
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f')
            continue;
        return c == '[' || uchar(c) >= 0x80;
    }
    return false;
}

// The entries of a sorted (hash, value) list with this hash, in order.
template<typename Pairs>
auto withHash(const Pairs &pairs, quint32 hash)
{
    return std::equal_range(pairs.begin(), pairs.end(), std::pair<quint32, quint32>(hash, 0),
                            [](const auto &a, const auto &b) { return a.first < b.first; });
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
    load();
}

QByteArray IniFile::fingerprint(const Contents &contents)
{
    if (!contents.error.isEmpty())
        return QByteArray();                      // unknown
    if (!contents.exists)
        return QByteArrayLiteral("-");
    return QCryptographicHash::hash(contents.bytes, QCryptographicHash::Sha256);
}

quint32 IniFile::hashName(const QString &folded)
{
    return quint32(qHash(folded));
}

void IniFile::load()
{
    clear();
    // Running out of memory is a failed read like any other: what was not
    // read must never be written over.
    try {
        const Contents contents = SafeFile::read(m_path, MaxFileSize);
        m_diskFingerprint = fingerprint(contents);
        if (!contents.error.isEmpty()) {
            forgetContents(contents.error);
            return;
        }
        parse(IniText::body(contents.bytes));
    } catch (const std::bad_alloc &) {
        forgetContents(SafeFile::systemError(ENOMEM));
    }
}

void IniFile::clear()
{
    m_bytes = QByteArray();
    m_starts = std::make_shared<const std::vector<quint32>>();
    m_written = QList<QString>();
    m_sections = {Section{}};     // the lead-in, empty
    m_fileSections = 1;
    m_edited = {};
    m_sectionIndex = {};
    m_addedSections = {};
    m_keys = {};
    m_encoding = IniText::Encoding::Utf8;
}

void IniFile::forgetContents(const QString &reason)
{
    clear();
    m_readFailed = true;
    m_readError = reason;
    m_modified = false;
}

QString IniFile::tooLargeToWrite()
{
    return QCoreApplication::translate("IniFile", "файл стал бы больше %n байт, и программа не смогла бы прочитать его снова",
                                       nullptr, int(MaxFileSize));
}

QString IniFile::readFailureMessage() const
{
    return QCoreApplication::translate("IniFile", "Не удалось прочитать %1: %2").arg(m_path, m_readError);
}

bool IniFile::changedOnDisk() const
{
    if (m_diskFingerprint.isNull())
        return false;
    const QByteArray now = fingerprint(SafeFile::read(m_path, MaxFileSize));
    return !now.isNull() && now != m_diskFingerprint;
}

void IniFile::parse(IniText::Body body)
{
    clear();
    m_bytes = std::move(body.bytes);
    m_encoding = body.encoding;
    auto starts = std::make_shared<std::vector<quint32>>(IniText::lineStarts(m_bytes, body.start));
    m_starts = starts;

    // The headers are found in two passes, the first counting them, so that
    // the lists take exactly the room they need.
    QString name;
    const auto forEachHeader = [&](auto f) {
        for (size_t i = 0; i < starts->size(); ++i) {
            const qsizetype start = (*starts)[i];
            const QByteArrayView line = QByteArrayView(m_bytes).sliced(start, IniText::lineEnd(m_bytes, start) - start);
            if (mayBeHeader(line) && sectionName(IniText::decodeLine(line), &name))
                f(quint32(i));
        }
    };
    size_t headers = 0;
    forEachHeader([&headers](quint32) { ++headers; });
    m_sections.reserve(headers + 1);
    m_sectionIndex.reserve(headers);
    forEachHeader([this, &name](quint32 line) {
        m_sectionIndex.emplace_back(hashName(FoldedName(name).toString()), quint32(m_sections.size()));
        m_sections.push_back(Section{line, -1});
    });
    // By hash, and among equal hashes in the file's order: the first of two
    // same-named sections wins.
    std::sort(m_sectionIndex.begin(), m_sectionIndex.end());
    m_fileSections = m_sections.size();
}

QString IniFile::lineText(LineRef line) const
{
    if (line & Written)
        return m_written[qsizetype(line & ~Written)];
    const qsizetype start = (*m_starts)[line];
    return IniText::decodeLine(QByteArrayView(m_bytes).sliced(start, IniText::lineEnd(m_bytes, start) - start));
}

qsizetype IniFile::lineCount(size_t section) const
{
    const Section &s = m_sections[section];
    if (s.edited >= 0)
        return qsizetype(m_edited[size_t(s.edited)].size());
    const qsizetype first = s.header == NoLine ? 0 : qsizetype(s.header) + 1;
    const qsizetype end = section + 1 < m_fileSections ? qsizetype(m_sections[section + 1].header)
                                                       : qsizetype(m_starts->size());
    return end - first;
}

IniFile::LineRef IniFile::lineAt(size_t section, qsizetype position) const
{
    const Section &s = m_sections[section];
    if (s.edited >= 0)
        return m_edited[size_t(s.edited)][size_t(position)];
    return LineRef((s.header == NoLine ? 0 : s.header + 1) + position);
}

std::vector<IniFile::LineRef> &IniFile::editLines(size_t section)
{
    Section &s = m_sections[section];
    if (s.edited < 0) {
        std::vector<LineRef> lines(size_t(lineCount(section)));
        for (size_t i = 0; i < lines.size(); ++i)
            lines[i] = lineAt(section, qsizetype(i));
        m_edited.push_back(std::move(lines));
        s.edited = qint32(m_edited.size() - 1);
    }
    return m_edited[size_t(s.edited)];
}

IniFile::LineRef IniFile::addLine(const QString &text)
{
    m_written.append(text);
    return LineRef(m_written.size() - 1) | Written;
}

template<typename F>
void IniFile::forEachLine(F f) const
{
    for (size_t s = 0; s < m_sections.size(); ++s) {
        if (m_sections[s].header != NoLine)
            f(m_sections[s].header);
        const qsizetype count = lineCount(s);
        for (qsizetype i = 0; i < count; ++i)
            f(lineAt(s, i));
    }
}

IniFile::KeyIndex &IniFile::index(size_t section) const
{
    const auto found = m_keys.find(section);
    if (found != m_keys.end())
        return found->second;
    KeyIndex &keys = m_keys[section];
    if (m_sections[section].header == NoLine)   // keys before the first section are never read
        return keys;
    const qsizetype count = lineCount(section);
    for (qsizetype i = 0; i < count; ++i) {
        const QString text = lineText(lineAt(section, i));
        const auto line = splitKeyLine(text);
        if (!line)
            continue;
        keys.byHash.emplace_back(hashName(FoldedName(line->name).toString()), quint32(i));
        keys.lastKey = i;
    }
    keys.byHash.shrink_to_fit();
    std::sort(keys.byHash.begin(), keys.byHash.end());
    return keys;
}

std::optional<size_t> IniFile::findSection(const QString &folded) const
{
    // The first section of that name: of the file's, the first in its order;
    // one the program added comes after them all.
    const quint32 hash = hashName(folded);
    QString name;
    const auto [from, to] = withHash(m_sectionIndex, hash);
    for (auto it = from; it != to; ++it)
        if (sectionName(lineText(m_sections[it->second].header), &name) && FoldedName(name).name() == folded)
            return it->second;
    const auto [first, last] = m_addedSections.equal_range(hash);
    std::optional<size_t> found;
    for (auto it = first; it != last; ++it)
        if (sectionName(lineText(m_sections[it->second].header), &name) && FoldedName(name).name() == folded)
            found = std::min<size_t>(found.value_or(it->second), it->second);
    return found;
}

std::optional<qsizetype> IniFile::findKey(size_t section, const QString &folded) const
{
    const KeyIndex &keys = index(section);
    const quint32 hash = hashName(folded);
    const auto matches = [&](quint32 position) {
        const QString text = lineText(lineAt(section, position));
        const auto line = splitKeyLine(text);
        return line && FoldedName(line->name).name() == folded;
    };
    const auto [from, to] = withHash(keys.byHash, hash);
    for (auto it = from; it != to; ++it)
        if (matches(it->second))
            return it->second;
    const auto [first, last] = keys.added.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (matches(it->second))
            return it->second;
    return std::nullopt;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    const auto found = findSection(FoldedName(section).toString());
    if (!found || m_sections[*found].header == NoLine)
        return names;
    const qsizetype count = lineCount(*found);
    for (qsizetype i = 0; i < count; ++i) {
        const QString text = lineText(lineAt(*found, i));
        const auto line = splitKeyLine(text);
        if (line && findKey(*found, FoldedName(line->name).toString()) == i)   // the first of duplicates
            names.append(line->name.toString());
    }
    return names;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const auto found = findSection(FoldedName(section).toString());
    if (!found)
        return std::nullopt;
    const auto position = findKey(*found, FoldedName(key).toString());
    if (!position)
        return std::nullopt;
    const QString text = lineText(lineAt(*found, *position));
    return splitKeyLine(text)->value.toString();
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    return value(section, key).has_value();
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const auto found = value(section, key);
    return found ? *found : def;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    // An empty value reads as the default too.
    int number = 0;
    const auto found = value(section, key);
    return found && IniSyntax::parseInteger(*found, &number) ? number : def;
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

    const QString sectionId = FoldedName(section).toString();
    const QString keyId = FoldedName(key).toString();
    const auto found = findSection(sectionId);
    if (!found) {
        const size_t added = m_sections.size();
        m_sections.push_back(Section{addLine(u'[' + section + u']'), qint32(m_edited.size())});
        m_edited.push_back({addLine(key + u'=' + clean)});
        m_addedSections.emplace(hashName(sectionId), quint32(added));
        KeyIndex &keys = m_keys[added];
        keys.added.emplace(hashName(keyId), 0);
        keys.lastKey = 0;
        m_modified = true;
        return;
    }

    KeyIndex &keys = index(*found);
    if (const auto position = findKey(*found, keyId)) {
        const QString text = lineText(lineAt(*found, *position));
        const KeyLine old = *splitKeyLine(text);
        if (old.value == clean)   // same value: the line stays as it is
            return;
        const LineRef line = addLine(old.name.toString() + u'=' + clean);
        editLines(*found)[size_t(*position)] = line;
        m_modified = true;
        return;
    }

    // After the section's last key, so that blank lines and comments that
    // close the section stay between it and the next one. Only non-key lines
    // follow that point, so the key positions stay valid.
    const qint64 at = keys.lastKey + 1;
    std::vector<LineRef> &lines = editLines(*found);
    lines.insert(lines.begin() + at, addLine(key + u'=' + clean));
    keys.added.emplace(hashName(keyId), quint32(at));
    keys.lastKey = at;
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
    forEachLine([&](LineRef line) {
        out += lineText(line);
        out += u'\n';
    });
    return out;
}

QByteArray IniFile::bytes() const
{
    if (m_encoding != IniText::Encoding::Utf8)
        return IniText::encode(text(), m_encoding);
    // A line of the file goes back byte for byte as it was read; a line the
    // program wrote, as UTF-8.
    QByteArray out;
    out.reserve(m_bytes.size() + 1);
    forEachLine([&](LineRef line) {
        if (line & Written) {
            out += m_written[qsizetype(line & ~Written)].toUtf8();
        } else {
            const qsizetype start = (*m_starts)[line];
            out += QByteArrayView(m_bytes).sliced(start, IniText::lineEnd(m_bytes, start) - start);
        }
        out += '\n';
    });
    // A text that starts with a byte-order mark of its own keeps it: the
    // reader takes the first one for the file's. So does one that starts
    // with the bytes of a UTF-16 mark, which the reader would take for UTF-16.
    if (out.startsWith("\xEF\xBB\xBF") || out.startsWith("\xFF\xFE") || out.startsWith("\xFE\xFF"))
        out.prepend("\xEF\xBB\xBF");
    return out;
}

void IniFile::setText(const QString &text)
{
    IniText::Body body;
    body.bytes = text.toUtf8();
    parse(std::move(body));
    m_readFailed = false;
    m_readError.clear();
    m_modified = false;
}

void IniFile::setBytes(const QByteArray &bytes)
{
    parse(IniText::body(bytes));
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
    // Whatever is written must be readable at the next start.
    if (data.size() > MaxFileSize)
        throw EIniFileException(m_path, tooLargeToWrite());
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
