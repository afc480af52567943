#pragma once
#include <QString>
#include <QHash>
#include <QStringList>
#include <vector>

// An INI file with the behaviour of the classic profile functions:
// section and key names match without regard to case, the file's order is
// kept, a new key goes to the end of its section and a new section to the end
// of the file; with duplicates the first section or key wins. Integers are read
// in decimal or with a 0x/0X prefix in hex. Reads UTF-8 (with or without a
// byte-order mark) and Windows-1251 files; writes UTF-8.
// Values are read without the blanks around them; a line without "=" or one
// starting with ";" is kept as it is but holds no key, and keys before the
// first section are never read. Writing the value a key already has changes
// nothing. A file larger than MaxFileSize counts as unreadable.
//
// Writes are kept in memory until updateFile(), which replaces the file
// atomically (QSaveFile): a crash or a full disk leaves the old file or the
// new one, never a truncated one. updateFile() throws EIniFileException
// ("Unable to write to <path>") when the file cannot be written, and also when
// an existing file could not be read at load (so that a file we did not
// understand is never replaced by one that has lost its contents).
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }
    bool readFailed() const { return m_readFailed; }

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
    // Parses text as if read from the file (tests, fuzzing).
    void setText(const QString &text);

    // Files larger than this are not parsed: they are treated as unreadable.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

private:
    // The lines of one section, header first (the lines before the first
    // section form a section without a header, whose keys are never read).
    struct Section
    {
        QString header;                 // the "[name]" line as found; empty for the lead-in
        QStringList lines;              // every line after the header, verbatim
        // Built on first use, so that a file with many sections loads quickly.
        mutable QHash<QString, int> keys;   // folded key name -> index in lines (first wins)
        mutable int lastKeyLine = -1;       // index of the last key line, -1 without keys
        mutable bool indexed = false;
    };

    void load();
    void parse(const QString &text);
    static void index(const Section &section);
    const Section *findSection(const QString &section) const;
    static QString decode(const QByteArray &bytes);

    QString m_path;
    std::vector<Section> m_sections;
    QHash<QString, int> m_sectionIndex; // folded section name -> index (first wins)
    bool m_readFailed = false;
    bool m_modified = false;
};
