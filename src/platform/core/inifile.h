// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "initext.h"
#include "safefile.h"

#include <QString>
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// An INI file with the behaviour of the classic profile functions:
// section and key names match without regard to case, the file's order is
// kept, a new key goes to the end of its section and a new section to the end
// of the file; with duplicates the first section or key wins. Integers are read
// in decimal or with a 0x/0X prefix in hex. Reads UTF-8 (with or without a
// byte-order mark) and Windows-1251 files line by line, so that one line in
// the other encoding spoils no other; writes UTF-8, except that a line the
// program did not change goes back byte for byte as it was read. A UTF-16
// file (with its byte-order mark, as Windows' Notepad saves it) is read as
// such and written back in UTF-16. A line ends at LF, CR LF or a lone CR.
// Values are read without the blanks around them; a line without "=" or one
// starting with ";" is kept as it is but holds no key, and keys before the
// first section are never read. Writing the value a key already has changes
// nothing. Only a regular file (or a link to one) is read; anything else, and
// a file larger than MaxFileSize, counts as unreadable, and readError() says why.
//
// Writes are kept in memory until updateFile(), which replaces the file
// atomically (QSaveFile, every write and the flush checked): a crash or a full
// disk leaves the old file or the new one, never a truncated one. A link stays
// a link and its target is replaced; the file keeps its mode, extended
// attributes and ACL. updateFile()
// throws EIniFileException ("Unable to write to <path>: <reason>") when the
// file cannot be written or is not a regular file, and EIniFileNotRead when
// an existing file could not be read at load: a file we did not understand is
// never replaced by one that has lost its contents.
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }
    bool readFailed() const { return m_readFailed; }
    // Why the file could not be read ("Permission denied", "это не обычный
    // file", ...); empty when it was read or did not exist.
    const QString &readError() const { return m_readError; }
    // Drops what was read and counts the file as not read, for the reason
    // given: what reading it took could not be finished (memory ran out).
    void forgetContents(const QString &reason);
    // "Не удалось прочитать <path>: <reason>", for the error box at start.
    QString readFailureMessage() const;
    // True when the file on disk is no longer what this object last read or
    // wrote (another program wrote it, created it or deleted it meanwhile).
    // A file that cannot be read now counts as unchanged: the write says why.
    bool changedOnDisk() const;
    // False when there was no file at the last read or write.
    bool existed() const { return m_diskFingerprint != QByteArrayLiteral("-"); }

    // The key names of a section as the file spells them (first of duplicates).
    QStringList keys(const QString &section) const;
    bool contains(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key, const QString &def) const;
    int readInteger(const QString &section, const QString &key, int def) const;
    bool readBool(const QString &section, const QString &key, bool def) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    void updateFile();                 // flush to disk; throws EIniFileException
    bool isModified() const { return m_modified; }

    // The file's text as it would be written now (tests, fuzzing).
    QString text() const;
    // The bytes updateFile() would write now.
    QByteArray bytes() const;
    // Parses text as if read from the file (tests, fuzzing).
    void setText(const QString &text);
    // Decodes and parses bytes as if read from the file (tests, fuzzing).
    void setBytes(const QByteArray &bytes);

    using Contents = SafeFile::Contents;

    // Files larger than this are not parsed: they are treated as unreadable;
    // so updateFile() never writes one (EIniFileException with tooLargeToWrite()).
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;
    static QString tooLargeToWrite();

private:
    // A line: one of the file's (its number) or one the program wrote
    // (Written and its index in m_written). Four bytes a line, so that a
    // file of many short lines takes little more memory than its size.
    using LineRef = quint32;
    static constexpr LineRef Written = 0x80000000u;
    static constexpr LineRef NoLine = 0xFFFFFFFFu;

    // A section: its header line and the lines up to the next section's
    // header. The lines before the first section form one without a header,
    // whose keys are never read. Once the program changes a line of it, its
    // lines are listed in m_edited.
    struct Section
    {
        LineRef header = NoLine;
        qint32 edited = -1;
    };
    // The key lines of a section by the hash of their folded name, built on
    // first use, so that a file with many sections loads quickly.
    struct KeyIndex
    {
        std::vector<std::pair<quint32, quint32>> byHash;   // (hash, position), sorted; the file's keys
        std::unordered_multimap<quint32, quint32> added;    // hash -> position; keys the program added
        qint64 lastKey = -1;                                // position of the last key line
    };

    void load();
    void clear();
    void parse(IniText::Body body);
    QString lineText(LineRef line) const;
    qsizetype lineCount(size_t section) const;
    LineRef lineAt(size_t section, qsizetype position) const;
    std::vector<LineRef> &editLines(size_t section);
    LineRef addLine(const QString &text);
    KeyIndex &index(size_t section) const;
    std::optional<size_t> findSection(const QString &folded) const;
    std::optional<qsizetype> findKey(size_t section, const QString &folded) const;
    // The value of a key; none without the key.
    std::optional<QString> value(const QString &section, const QString &key) const;
    template<typename F>
    void forEachLine(F f) const;
    static quint32 hashName(const QString &folded);
    static QByteArray fingerprint(const Contents &contents);

    QString m_path;
    QByteArray m_bytes;                             // the file's lines are cut from these
    std::shared_ptr<const std::vector<quint32>> m_starts;   // where each of them begins
    QList<QString> m_written;                       // the lines the program wrote
    std::vector<Section> m_sections;
    size_t m_fileSections = 0;                      // the first ones, read from the file
    std::vector<std::vector<LineRef>> m_edited;
    std::vector<std::pair<quint32, quint32>> m_sectionIndex;   // (hash, section), the file's; sorted
    std::unordered_multimap<quint32, quint32> m_addedSections; // hash -> section, the program's
    mutable std::unordered_map<size_t, KeyIndex> m_keys;
    bool m_readFailed = false;
    QString m_readError;
    QByteArray m_diskFingerprint;       // of what was last read or written
    bool m_modified = false;
    IniText::Encoding m_encoding = IniText::Encoding::Utf8;   // the file's, kept when written
};
