// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "initext.h"
#include "safefile.h"

#include <QString>
#include <QHash>
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>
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
    // Why the file could not be read ("Permission denied", "not a regular
    // file", ...); empty when it was read or did not exist.
    const QString &readError() const { return m_readError; }
    // Drops what was read and counts the file as not read, for the reason
    // given: what reading it took could not be finished (memory ran out).
    void forgetContents(const QString &reason);
    // "Unable to read <path>: <reason>", for the error box at start.
    QString readFailureMessage() const;
    // True when the file on disk is no longer what this object last read or
    // wrote (another program wrote it, created it or deleted it meanwhile).
    // A file that cannot be read now counts as unchanged: the write says why.
    bool changedOnDisk() const;
    // False when there was no file at the last read or write.
    bool existed() const { return m_diskFingerprint != QByteArrayLiteral("-"); }

    // The key names of a section as the file spells them (first of duplicates).
    QStringList keys(const QString &section) const;
    bool contains(const QString &section, const QString &key) const { return value(section, key).has_value(); }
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

    using Line = IniLine;

private:
    // The lines of one section, header first (the lines before the first
    // section form a section without a header, whose keys are never read).
    struct Section
    {
        Line header;                    // the "[name]" line as found; empty for the lead-in
        QList<Line> lines;              // every line after the header, verbatim
        // Built on first use, so that a file with many sections loads quickly.
        mutable QHash<QString, int> keys;   // folded key name -> index in lines (first wins)
        mutable int lastKeyLine = -1;       // index of the last key line, -1 without keys
        mutable bool indexed = false;
    };

    void load();
    void parse(QList<Line> lines);
    static void index(const Section &section);
    const Section *findSection(const QString &section) const;
    // The value of a key as a view into its line; none without the key.
    std::optional<QStringView> value(const QString &section, const QString &key) const;
    static QByteArray fingerprint(const Contents &contents);

    QString m_path;
    std::vector<Section> m_sections;
    QHash<QString, int> m_sectionIndex; // folded section name -> index (first wins)
    bool m_readFailed = false;
    QString m_readError;
    QByteArray m_diskFingerprint;       // of what was last read or written
    bool m_modified = false;
    IniText::Encoding m_encoding = IniText::Encoding::Utf8;   // the file's, kept when written
};
