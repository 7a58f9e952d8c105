/*
 * Turns a circuit and its side data into a text file with one unlabelled value per line, and reads
 * such a file back. Since position alone gives a line its meaning, writeCircuit and the three read
 * steps (settings, extras, pieces) must keep the same order. Saving first rounds the circuit to
 * what the text can hold, then writes the bytes. Loading fills a fresh circuit and replaces the
 * caller's only when everything has been read. Functions that can fail return a message for the
 * user, and an empty string means success.
 */
#include "files/circuit_file.h"

#include "common/cp1252.h"
#include "common/safe_save.h"
#include "common/user_file.h"
#include "files/line_reader.h"
#include "files/named_file.h"
#include "files/real_format.h"
#include "model/circuit.h"
#include "model/info_message.h"
#include "model/rounding.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MinWorkSize = 1000;
constexpr int MaxWorkSize = 12000;
constexpr int MinSingleRacingPieces = 17;
// What the drawing can hold, far beyond what the commands make: positions
// within a kilometre of the work area (a whole chain of 300 pieces spans
// less than 200 m), headings of a million radians, a zoom at which a work
// area of 12 m still shows.
constexpr double MostPosition = 1e6;
constexpr double MostHeading = 1e6;
constexpr double MostZoom = 1000;
constexpr int MostTerrain = 3;

// Board colours by their code in the file (index 1..4).
constexpr Colour BoardByCode[] = {BoardWhite, BoardWhite, BoardGrey, BoardGreen, BoardBrown};

// The search starts at 1 because white stands in the table twice: white is written as 1, while the
// reader takes both 0 and 1 for white. A colour that is not in the table gives 0.
int boardCode(Colour c) {
    for (int code = 1; code <= 4; ++code)
        if (BoardByCode[code] == c)
            return code;
    return 0;
}

// Writes the lines of one file, each with its own ending.
class Writer {
public:
    explicit Writer(QChar separator) : m_separator(separator) {}

    // Both endings occur in one file: the settings and the pieces end in CR, the block between
    // them and the notes in CR LF.
    void cr(const QByteArray& v) { m_out += v + '\r'; }
    void crlf(const QByteArray& v) { m_out += v + "\r\n"; }
    QByteArray integer(long long v) const { return formatInt(v); }
    QByteArray flag(int v) const { return v ? "1" : "0"; }
    QByteArray real(double v) const { return formatReal(v, m_separator); }
    QByteArray bytes() const { return m_out; }
    void raw(const QByteArray& v) { m_out += v; }

private:
    QChar m_separator;
    QByteArray m_out;
};

// A line as a message quotes it: its start only, in printable characters,
// so that a file of something else does not fill the message.
QString quoted(QByteArrayView line) {
    // Counted in bytes, which in this one-byte code page are also characters, so the cut cannot
    // split one. A line of 41 bytes shows its first 40 and three dots.
    constexpr qsizetype Most = 40;
    QString text = fromCp1252(line.first(std::min(line.size(), Most)));
    for (QChar& ch : text)
        if (!ch.isPrint())
            ch = u'?';
    if (line.size() > Most)
        text += QStringLiteral("...");
    return text;
}

// Reads one value per line and reports the first problem with the file's
// name and the line number.
class Reader {
public:
    Reader(QByteArrayView bytes, const QString& fileName, int language)
        : m_lines(bytes), m_file(fileName), m_language(language) {}

    QString own(OwnText text) const { return OwnTextIn(m_language, text); }

    bool line(QByteArrayView& v) {
        if (m_lines.next(v))
            return true;
        return failAt(m_lines.lineNumber() + 1, own(OwnText::FileEndsEarly));
    }
    bool text(QString& v) {
        QByteArrayView l;
        if (!line(l))
            return false;
        v = fromCp1252(l);
        return true;
    }
    bool integer(int& v) {
        QByteArrayView l;
        if (!line(l))
            return false;
        if (parseInt(l, v))
            return true;
        return fail(own(OwnText::NotAWholeNumber).arg(quoted(l)));
    }
    bool real(double& v) {
        QByteArrayView l;
        if (!line(l))
            return false;
        if (parseReal(l, v))
            return true;
        return fail(own(OwnText::NotANumber).arg(quoted(l)));
    }
    // Anything but exactly "1" counts as 0, an empty line included, so a flag fails only when the
    // file has ended.
    bool flag(std::uint8_t& v) {
        QByteArrayView l;
        if (!line(l))
            return false;
        v = l == QByteArrayView("1") ? 1 : 0;
        return true;
    }
    // A real within -most..most.
    bool realWithin(double& v, double most, OwnText what) {
        if (!real(v))
            return false;
        // Written as a test for being inside, so that a NaN, which fails every comparison, is
        // refused too. The value is in v already, even when it is refused.
        if (std::fabs(v) <= most)
            return true;
        return fail(own(OwnText::ValueOutside)
                        .arg(own(what), QString::number(v, 'g', 6), QString::number(-most, 'f', 0),
                             QString::number(most, 'f', 0)));
    }
    bool integerIn(int& v, int low, int high, OwnText what) {
        if (!integer(v))
            return false;
        if (v >= low && v <= high)
            return true;
        return fail(own(OwnText::ValueOutside).arg(own(what)).arg(v).arg(low).arg(high));
    }
    bool fail(const QString& problem) { return failAt(m_lines.lineNumber(), problem); }
    // Returns false so that callers can write "return fail(...)" and chain reads with ||, which
    // stops at the first problem. A second call would overwrite the message, so nothing may be
    // read after a failure.
    bool failAt(int lineNumber, const QString& problem) {
        m_error = own(OwnText::FileProblemAtLine).arg(m_file).arg(lineNumber).arg(problem);
        return false;
    }
    int lineNumber() const { return m_lines.lineNumber(); }
    QByteArrayView rest() const { return m_lines.rest(); }
    QString error() const { return m_error; }

private:
    LineReader m_lines;
    QString m_file;
    int m_language;
    QString m_error;
};

// Takes off one line end, the one notesToBytes adds, so blank lines that end the user's notes
// survive.
QString notesFromBytes(QByteArrayView rest) {
    if (rest.endsWith("\r\n"))
        rest.chop(2);
    else if (rest.endsWith('\r'))
        rest.chop(1);
    QString notes = fromCp1252(rest);
    // The pairs go first; replacing the single CRs first would turn each CR LF into two line
    // breaks.
    notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    notes.replace(QChar('\r'), QChar('\n'));
    return notes;
}

// Brings all line ends to LF before making them CR LF, so that an existing pair is not doubled:
// "a", CR LF, "b" keeps one pair between the letters and gains one at the end. Empty notes are
// written as a lone CR LF and read back as empty.
QByteArray notesToBytes(const QString& notes) {
    QString text = notes;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return toCp1252(text) + "\r\n";
}

// Accepts both kinds of slash, since the template path inside a file may come from another system.
// Without a slash both searches give -1 and the whole path is returned; a path that ends in a
// slash gives an empty name.
QString fileNameOnly(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(cut + 1);
}

// Icons are numbered from 1 with both ends included, because their two halves came with different
// versions: 1 to 20 with version 3, 21 to 40 with version 4.
bool readIcons(Reader& r, TCircuit& c, int first, int last) {
    for (int i = first; i <= last; ++i) {
        CircuitIcon& icon = c.Icons[static_cast<size_t>(i - 1)];
        if (!r.integerIn(icon.Kind, 0, MaxIconKind, OwnText::IconKindValue) ||
            !r.realWithin(icon.X, MostPosition, OwnText::IconPositionValue) ||
            !r.realWithin(icon.Y, MostPosition, OwnText::IconPositionValue) ||
            !r.flag(icon.Selected))
            return false;
    }
    return true;
}

// Lines 1 to 21: name, version, count and the circuit's settings.
bool readSettings(Reader& r, int& version, int& count, TCircuit& c, CircuitFileSide& side) {
    if (!r.text(c.CircuitName) || !r.integer(version))
        return false;
    if (version < 1 || version > CircuitFileVersion)
        return r.fail(r.own(OwnText::UnknownVersion).arg(version));
    // Read as an int and checked before it is narrowed; cast first, 257 would pass as 1.
    int laneFactor = 1;
    if (!r.integerIn(count, 0, MaxPieces, OwnText::PieceCountValue) ||
        !r.realWithin(c.StartX, MostPosition, OwnText::StartPointValue) ||
        !r.realWithin(c.StartY, MostPosition, OwnText::StartPointValue) ||
        !r.flag(c.DefaultOuterBorder) || !r.flag(c.DefaultInnerBorder) ||
        !r.integerIn(laneFactor, 1, 4, OwnText::LaneFactorValue) || !r.flag(c.ShowGrid) ||
        !r.integer(c.GridSize))
        return false;
    c.LaneFactor = static_cast<std::uint8_t>(laneFactor);
    if (c.GridSize <= 0)
        return r.fail(r.own(OwnText::GridNotPositive).arg(c.GridSize));
    QByteArrayView closedLine; // recomputed by the layout
    if (!r.line(closedLine) || !r.integer(c.Bounds.Right) || !r.integer(c.Bounds.Left) ||
        !r.integer(c.Bounds.Top) || !r.integer(c.Bounds.Bottom) || !r.flag(c.DefaultBrand) ||
        !r.integer(c.DetailLevel) || !r.real(c.Zoom))
        return false;
    // An unknown detail level is no reason to refuse the file: it becomes 3, unlike the zoom or
    // the grid size, which stop the load.
    if (c.DetailLevel < 1 || c.DetailLevel > 5)
        c.DetailLevel = 3;
    // Put this way round so that a NaN is caught as well as zero and negative values.
    if (!(c.Zoom > 0))
        return r.fail(r.own(OwnText::ZoomNotPositive));
    if (c.Zoom > MostZoom)
        return r.fail(r.own(OwnText::ValueOutside)
                          .arg(r.own(OwnText::ZoomValue), QString::number(c.Zoom, 'g', 6),
                               QStringLiteral("0"), QString::number(MostZoom, 'f', 0)));
    return r.flag(c.ShowColourCode) &&
           r.integerIn(side.WorkWidth, MinWorkSize, MaxWorkSize, OwnText::WorkLengthValue) &&
           r.integerIn(side.WorkHeight, MinWorkSize, MaxWorkSize, OwnText::WorkWidthValue);
}

// Lines 22 onwards, up to the first piece block; later versions add lines.
bool readExtras(Reader& r, int version, int count, TCircuit& c) {
    if (!r.text(c.TemplateFile) || !r.flag(c.ShowTemplate) || !r.flag(c.SingleRacing))
        return false;
    // Both turn loops and a piece between them are needed.
    if (c.SingleRacing && count < MinSingleRacingPieces)
        return r.fail(r.own(OwnText::SingleRacingTooShort).arg(MinSingleRacingPieces).arg(count));
    // Each version adds lines: 2 the board colour, 3 the first twenty icons and a terrain per
    // piece, 4 the other icons, 5 the rulers. A line must be read only if the version has it, or
    // all later values shift by one.
    if (version >= 2) {
        int code = 0;
        if (!r.integerIn(code, 0, 4, OwnText::BoardColourValue))
            return false;
        c.BoardColour = BoardByCode[code];
    }
    if (version >= 3 && !readIcons(r, c, 1, 20))
        return false;
    if (version >= 4 && !readIcons(r, c, 21, 40))
        return false;
    c.ShowRulers = 0;
    return version < 5 || r.flag(c.ShowRulers);
}

// Rebuilds the chain through InsertPiece, with the piece before marked as selected, then
// overwrites the new piece's fields with the stored ones. The circuit must be empty at the start:
// after piece i the count has to be i, or the load ends with an error naming that piece. The marks
// stay set here; readCircuit clears them.
bool readPieces(Reader& r, int version, int count, TCircuit& c) {
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            c.Piece(i - 1).Selected = 1;
        int type = 0;
        std::uint8_t mirror = 0;
        if (!r.integerIn(type, 0, TrackTypeCount - 1, OwnText::PieceTypeValue) || !r.flag(mirror))
            return false;
        if (!c.InsertPiece(static_cast<std::uint8_t>(type), mirror) || c.Count() != i)
            return r.fail(r.own(OwnText::PieceNotPlaced).arg(i));
        TTrack& piece = c.Piece(i);
        if (!r.realWithin(piece.Angle, MostHeading, OwnText::HeadingValue) ||
            !r.flag(piece.InnerBorder) || !r.flag(piece.OuterBorder) || !r.flag(piece.OuterHalfA) ||
            !r.flag(piece.OuterHalfB) || !r.flag(piece.InnerHalfA) || !r.flag(piece.InnerHalfB))
            return false;
        if (version >= 3) {
            int terrain = 0;
            if (!r.integerIn(terrain, 0, MostTerrain, OwnText::TerrainValue))
                return false;
            piece.Terrain = static_cast<std::uint8_t>(terrain);
        }
    }
    return true;
}

} // namespace

// Sends the start point and the first heading through text and back, then lays the circuit out
// again from these values. Reading also ends with Relayout(0), so both sides lay out from the same
// numbers. An empty circuit has no first piece, hence the test.
void TakeStoredPrecision(TCircuit& c, QChar decimalSeparator) {
    auto asWritten = [decimalSeparator](double& v) {
        double read = 0;
        parseReal(formatReal(v, decimalSeparator), read);
        v = read;
    };
    asWritten(c.StartX);
    asWritten(c.StartY);
    if (c.Count() > 0)
        asWritten(c.Piece(1).Angle);
    c.Relayout(0);
}

// Works on a copy, so the caller's zoom stays as it is: with 0.4 on screen the file gets 1.
TCircuit AsStored(const TCircuit& circuit, QChar decimalSeparator) {
    TCircuit c = circuit;
    // The zoom is stored whole; below one it would read back as no zoom.
    c.Zoom = std::max(1, rnd(c.Zoom));
    TakeStoredPrecision(c, decimalSeparator);
    return c;
}

// Drops the last four characters, whatever they are: "tracks/full.VMC" gives "full". A name of
// four characters or fewer becomes empty; without the max, a negative length would make left()
// return the whole name.
QString circuitNameFromPath(const QString& path) {
    const QString name = fileNameOnly(path);
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

// Writes the newest version whatever the circuit was loaded from. The name is a parameter because
// a save under a new path takes its name from there, before the circuit itself is renamed.
QByteArray writeCircuit(const TCircuit& circuit, const QString& circuitName,
                        const CircuitFileSide& side, QChar decimalSeparator) {
    const TCircuit c = AsStored(circuit, decimalSeparator);
    Writer w(decimalSeparator);
    w.cr(toCp1252(circuitName));
    w.cr(w.integer(CircuitFileVersion));
    w.cr(w.integer(c.Count()));
    w.cr(w.real(c.StartX));
    w.cr(w.real(c.StartY));
    w.cr(w.flag(c.DefaultOuterBorder));
    w.cr(w.flag(c.DefaultInnerBorder));
    w.cr(w.integer(c.LaneFactor));
    w.cr(w.flag(c.ShowGrid));
    w.cr(w.integer(c.GridSize));
    // Keeps its place in the order, though the reader skips this line.
    w.cr(w.flag(c.Closed));
    w.cr(w.integer(c.Bounds.Right));
    w.cr(w.integer(c.Bounds.Left));
    w.cr(w.integer(c.Bounds.Top));
    w.cr(w.integer(c.Bounds.Bottom));
    // The reader rebuilds the pieces from this brand: once pieces exist it
    // is theirs, so a later change of the starting brand in the settings
    // cannot turn the circuit into the other catalogue on reopening.
    const bool ninco = c.Count() > 0 ? c.Piece(1).IsNinco(c.LaneFactor) : c.DefaultBrand != 0;
    w.cr(w.flag(ninco ? BrandNinco : BrandScx));
    w.cr(w.integer(c.DetailLevel));
    w.cr(w.integer(rnd(c.Zoom)));
    w.cr(w.flag(c.ShowColourCode));
    w.cr(w.integer(side.WorkWidth));
    w.cr(w.integer(side.WorkHeight));
    w.crlf(toCp1252(c.TemplateFile));
    w.crlf(w.flag(c.ShowTemplate));
    w.crlf(w.flag(c.SingleRacing));
    if (const int code = boardCode(c.BoardColour))
        w.crlf(w.integer(code));
    // All icon places are written, used or not, because the file holds no icon count: the reader
    // expects forty of four lines, 160 in all.
    for (const CircuitIcon& icon : c.Icons) {
        w.crlf(w.integer(icon.Kind));
        w.crlf(w.real(icon.X));
        w.crlf(w.real(icon.Y));
        w.crlf(w.flag(icon.Selected));
    }
    w.crlf(w.flag(c.ShowRulers));
    // Ten lines a piece, so 300 pieces take 3000. The reader knows where the notes begin only from
    // the piece count near the top of the file.
    for (int i = 1; i <= c.Count(); ++i) {
        const TTrack& p = c.Piece(i);
        w.cr(w.integer(p.TrackType));
        w.cr(w.flag(p.Mirror));
        w.cr(w.real(p.Angle));
        w.cr(w.flag(p.InnerBorder));
        w.cr(w.flag(p.OuterBorder));
        w.cr(w.flag(p.OuterHalfA));
        w.cr(w.flag(p.OuterHalfB));
        w.cr(w.flag(p.InnerHalfA));
        w.cr(w.flag(p.InnerHalfB));
        w.cr(w.integer(p.Terrain));
    }
    // The notes must come last: they can have any number of lines, and the reader takes all that
    // is left as notes.
    w.raw(notesToBytes(side.Notes));
    return w.bytes();
}

// Tells whether saving would lose characters by comparing question marks before and after the
// conversion. Those the user typed count on both sides: a text with one typed mark and one letter
// outside the code page gives 2 against 1.
bool WritesReplacedCharacters(const TCircuit& circuit, const QString& circuitName,
                              const CircuitFileSide& side) {
    auto replaced = [](const QString& text) {
        return toCp1252(text).count('?') != text.count(u'?');
    };
    return replaced(side.Notes) || replaced(circuitName) || replaced(circuit.TemplateFile);
}

QString SaveToFile(TCircuit& circuit, const QString& path, const CircuitFileSide& side,
                   QChar separator) {
    // What is shown is what the file gives back.
    TakeStoredPrecision(circuit, separator);
    const QString name = circuitNameFromPath(path);
    const QByteArray bytes = writeCircuit(circuit, name, side, separator);
    const QString reason = saveFileSafely(path, bytes);
    if (!reason.isEmpty())
        return OwnTextIn(side.Language, OwnText::CannotWriteFile).arg(path, reason);
    // Name and modified mark change only after a successful write, so after a failed save the
    // circuit still counts as unsaved if it did before.
    circuit.CircuitName = name;
    circuit.Modified = 0;
    return {};
}

// Needs an empty circuit. On an error both c and side may be partly filled, so the caller has to
// throw them away, as LoadFromFile does.
QString readCircuit(QByteArrayView bytes, const QString& fileName, TCircuit& c,
                    CircuitFileSide& side) {
    Reader r(bytes, fileName, side.Language);
    int version = 0;
    int count = 0;
    if (!readSettings(r, version, count, c, side) || !readExtras(r, version, count, c) ||
        !readPieces(r, version, count, c))
        return r.error();
    for (int i = 1; i <= c.Count(); ++i)
        c.Piece(i).Selected = 0;
    c.Relayout(0);
    side.Notes = notesFromBytes(r.rest());
    // Set after the inserts and the layout, so that a circuit just read counts as unmodified
    // whatever they did to the mark.
    c.Modified = 0;
    return {};
}

QString LoadFromFile(const QString& path, TCircuit& circuit, CircuitFileSide& side) {
    UserFile file = UserFile::open(path, CircuitFileLimit);
    QByteArray bytes;
    // Noted before readAll, so that the message can tell a file that did not open from one that
    // failed while being read.
    const bool opened = file.isOpen();
    if (!opened || !file.readAll(bytes)) {
        if (file.failure() == UserFile::Failure::TooLarge)
            return OwnTextIn(side.Language, OwnText::CircuitTooLarge).arg(path).arg(file.size());
        return OwnTextIn(side.Language, opened ? OwnText::CannotReadFile : OwnText::CannotOpenFile)
            .arg(path, RefusalReason(side.Language, file));
    }

    // Starts from the caller's values, the language among them, but drops the template and warning
    // of an earlier load, which would otherwise be reported again.
    CircuitFileSide newSide = side;
    newSide.TemplateToLoad.clear();
    newSide.Warning.reset();
    TCircuit fresh(side.WorkWidth / 2, side.WorkHeight / 2, side.WorkWidth, side.WorkHeight);
    const QString error = readCircuit(bytes, fileNameOnly(path), fresh, newSide);
    if (!error.isEmpty())
        return error;

    // Looks for the template at its stored path, then under the same file name in the current
    // folder: "D:\pics\oval.bmp" may be found as "oval.bmp" there. If both fail, the circuit still
    // loads, without a template and with a warning. An empty name is ruled out because it would
    // lead to the folder itself, which exists.
    if (!fresh.TemplateFile.isEmpty()) {
        const QString name = fileNameOnly(fresh.TemplateFile);
        const QString local = QDir::current().filePath(name);
        if (QFileInfo(fresh.TemplateFile).exists()) {
            newSide.TemplateToLoad = fresh.TemplateFile;
        } else if (!name.isEmpty() && QFileInfo(local).exists()) {
            newSide.TemplateToLoad = local;
        } else {
            InfoMessage m;
            m.MessageText = InfoTexts::CannotFindTemplate;
            m.Suffix = name;
            newSide.Warning = m;
            fresh.TemplateFile.clear();
            fresh.ShowTemplate = 0;
        }
    }
    // The caller's circuit and side change only from here on, so every earlier return leaves them
    // untouched.
    circuit = std::move(fresh);
    side = newSide;
    return {};
}
