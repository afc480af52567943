// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inifile.h"
#include "errors.h"
#include "inisyntax.h"
#include "safefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <iterator>
#include <new>

using IniSyntax::FoldedName;
using IniSyntax::KeyLine;
using IniSyntax::sectionName;
using IniSyntax::splitKeyLine;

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

void IniFile::load()
{
    parse({});
    // Running out of memory is a failed read like any other: what was not
    // read must never be written over.
    try {
        const Contents contents = SafeFile::read(m_path, MaxFileSize);
        m_diskFingerprint = fingerprint(contents);
        if (!contents.error.isEmpty()) {
            forgetContents(contents.error);
            return;
        }
        parse(IniText::decode(contents.bytes, &m_encoding));
    } catch (const std::bad_alloc &) {
        forgetContents(SafeFile::systemError(ENOMEM));
    }
}

void IniFile::forgetContents(const QString &reason)
{
    m_sections.clear();
    m_sections.shrink_to_fit();
    m_sectionIndex = {};
    parse({});
    m_readFailed = true;
    m_readError = reason;
    m_modified = false;
}

QString IniFile::tooLargeToWrite()
{
    return QStringLiteral("the file would be larger than %1 bytes and could not be read back").arg(MaxFileSize);
}

QString IniFile::readFailureMessage() const
{
    return QStringLiteral("Unable to read %1: %2").arg(m_path, m_readError);
}

bool IniFile::changedOnDisk() const
{
    if (m_diskFingerprint.isNull())
        return false;
    const QByteArray now = fingerprint(SafeFile::read(m_path, MaxFileSize));
    return !now.isNull() && now != m_diskFingerprint;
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
    IniText::Encoder encoder(m_encoding);
    for (const Section &section : m_sections) {
        if (!section.header.text.isEmpty())
            encoder.append(section.header);
        for (const Line &line : section.lines)
            encoder.append(line);
    }
    return encoder.finish();
}

void IniFile::setText(const QString &text)
{
    m_encoding = IniText::Encoding::Utf8;
    parse(IniText::split(text));
    m_readFailed = false;
    m_readError.clear();
    m_modified = false;
}

void IniFile::setBytes(const QByteArray &bytes)
{
    parse(IniText::decode(bytes, &m_encoding));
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
