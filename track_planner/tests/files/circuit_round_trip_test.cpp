// Circuits built with the editing commands, saved and opened again: the
// file stores no widths and rebuilds the chain by the insertion rule, so
// what comes back must be the circuit that was on screen, and saving it
// again must write the same bytes.

#include "file_test_support.h"

#include "files/circuit_file.h"
#include "model/closing.h"
#include "model/drawing_mapping.h"
#include "model/drawing_mouse.h"
#include "model/edit_commands.h"
#include "model/lane_conversion.h"
#include "model/planner_document.h"
#include "model/reversing.h"
#include "model/view_commands.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t S = StandardStraight;

// The editing session of a user: commands on a document, the drawing's
// mouse for clicks on pieces.
struct Session {
    PlannerDocument doc;
    DrawingMouse mouse;

    // The start 1400, 1000 lies on the 200 grid, so the snapping of the TCircuit constructor
    // leaves it where it is.
    Session() {
        doc.NewCircuits();
        doc.Circuit = TCircuit(1400, 1000, doc.WorkWidth, doc.WorkHeight);
    }
    // A reference into doc, so a step that works on the circuit itself and a command that takes
    // the document change the same chain.
    TCircuit& circuit() { return doc.Circuit; }

    // A click in the middle of piece i: selects it, a second click marks it
    // for replacement, a third reverses the circuit.
    void click(int i) {
        // The click goes through the drawing's mouse, which takes pixels. The outline points,
        // numbered from 1, are averaged in world units and converted at the zoom in force at that
        // moment, so the click still lands on the piece after a zoom step.
        const TTrack& p = circuit().Piece(i);
        QPointF sum;
        for (int k = 1; k <= OutlinePointCount; ++k)
            sum += p.WorldPoints[k];
        const QPoint pixel = DrawingMapping{circuit().Zoom}.ToPixel(sum / OutlinePointCount);
        mouse.Press(doc, MouseButton::Left, false, pixel);
    }
    // Sets the selection directly, without the mouse. Both records of it are written together, the
    // flag on each piece and the range SelFirst to SelLast, because commands may read either. The
    // range must lie within the chain; it is not checked here.
    void select(int first, int last) {
        TCircuit& c = circuit();
        for (int i = 1; i <= c.Count(); ++i) {
            c.Piece(i).Selected = i >= first && i <= last ? 1 : 0;
            // A mark left from an earlier click would make the next insert re-type that piece
            // instead of adding one after it.
            c.Piece(i).ReplaceMark = 0;
        }
        c.SelFirst = first;
        c.SelLast = last;
    }
    // An insert button, or a curve button with its mouse button, after the
    // selected piece (a first piece needs none).
    void insert(std::vector<InsertCall> calls) { InsertPieces(doc, calls); }
    void curve(std::uint8_t type, CurveButton button) { InsertCurve(doc, type, button); }
    // On an empty circuit the selection is left alone, since there is no piece to number and the
    // first insert needs none.
    void selectLast() {
        if (circuit().Count() > 0)
            select(circuit().Count(), circuit().Count());
    }
    // Selects the last piece before each insert, so the straights go on the end of the chain
    // wherever the selection stood before the call.
    void straights(int n) {
        for (int k = 0; k < n; ++k) {
            selectLast();
            insert({{S, 1}});
        }
    }
};

using Step = std::pair<std::string, std::function<void(Session&)>>;

// The circuit as loaded from the first file, with the bytes of that file and of the one saved from
// the loaded circuit.
struct Reopened {
    TCircuit circuit;
    std::string first;
    std::string second;
};

// Save, open, save again (under the same name in another folder).
Reopened reopen(TCircuit& shown, const QTemporaryDir& dir) {
    Reopened r;
    CircuitFileSide side;
    side.Notes = QStringLiteral("notes");
    // A run of steps calls this once per step with the same folder. mkpath accepts a folder that
    // already exists, and the files of the step before are still in place when the next ones are
    // saved.
    QDir(dir.path()).mkpath(QStringLiteral("again"));
    const QString first = dir.filePath(QStringLiteral("oval.VMC"));
    const QString second = dir.filePath(QStringLiteral("again/oval.VMC"));
    // Saving and loading return an error text, and an empty one counts as success. The checks are
    // EXPECT because ASSERT cannot be used in a function that returns a value; after a failure the
    // rest still runs.
    EXPECT_EQ(SaveToFile(shown, first, side, '.'), QString());
    CircuitFileSide back;
    EXPECT_EQ(LoadFromFile(first, r.circuit, back), QString());
    // The second save gets the side data that loading returned, not the one filled in above, so
    // notes lost or altered on the way in show up as a difference in bytes.
    EXPECT_EQ(SaveToFile(r.circuit, second, back, '.'), QString());
    // A file that cannot be opened gives an empty string, which would compare equal to another
    // one; a failed write is reported by the checks on the saves above.
    auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    };
    r.first = bytes(first);
    r.second = bytes(second);
    return r;
}

void expectSameCircuit(const TCircuit& shown, const TCircuit& back) {
    // Must stop here on a different count, because the loop below reads back.Piece(i) up to the
    // count of the shown circuit. ASSERT leaves only this function, so the caller has to look for
    // the failure itself.
    ASSERT_EQ(back.Count(), shown.Count());
    EXPECT_EQ(back.Closed, shown.Closed);
    EXPECT_EQ(back.Bounds, shown.Bounds);
    EXPECT_EQ(back.SingleRacing, shown.SingleRacing);
    EXPECT_EQ(back.LaneFactor, shown.LaneFactor);
    for (int i = 1; i <= shown.Count(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        const TTrack& a = shown.Piece(i);
        const TTrack& b = back.Piece(i);
        EXPECT_EQ(b.TrackType, a.TrackType);
        EXPECT_EQ(b.Mirror, a.Mirror);
        EXPECT_EQ(b.Width, a.Width);
        EXPECT_EQ(b.BorderWidth, a.BorderWidth);
        EXPECT_EQ(b.Length, a.Length);
        EXPECT_EQ(b.InnerRadius, a.InnerRadius);
        // Position and angle are compared with no tolerance: the chain rebuilt from the file must
        // arrive at the very same values.
        EXPECT_EQ(b.X, a.X);
        EXPECT_EQ(b.Y, a.Y);
        EXPECT_EQ(b.Angle, a.Angle);
        // Borders, half borders and terrain are compared as one list of int, so a mismatch prints
        // all seven values side by side as numbers.
        EXPECT_EQ((std::vector<int>{b.InnerBorder, b.OuterBorder, b.OuterHalfA, b.OuterHalfB,
                                    b.InnerHalfA, b.InnerHalfB, b.Terrain}),
                  (std::vector<int>{a.InnerBorder, a.OuterBorder, a.OuterHalfA, a.OuterHalfB,
                                    a.InnerHalfA, a.InnerHalfB, a.Terrain}));
    }
}

// Runs the steps one after the other; after each, the circuit shown must
// come back from its file, and the file come back byte for byte.
void expectEachStepComesBack(const std::vector<Step>& steps) {
    // One session serves all the steps, so each step starts from the circuit the one before left,
    // and the piece numbers in a step depend on everything above it. The reopened circuit is only
    // compared; the next step goes on with the edited one.
    Session session;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE("after " + name);
        step(session);
        const Reopened r = reopen(session.circuit(), dir);
        expectSameCircuit(session.circuit(), r.circuit);
        EXPECT_EQ(r.second, r.first);
        // Later steps build on this circuit and would only repeat the same failure. The test also
        // catches an ASSERT that ended one of the helpers early.
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace

// A NINCO straight re-typed into an Adaptation Chicane takes the brand the
// insertion rule gives after a NINCO piece (SCX width), as the file will.
TEST(CircuitRoundTrip, AStraightRetypedIntoAChicaneComesBackTheSame) {
    Session s;
    s.straights(3);
    s.click(3); // selected already: marked for replacement
    ASSERT_EQ(s.circuit().Piece(3).ReplaceMark, 1);
    // Two calls are passed, yet the count stays 3: the marked piece is re-typed in place and no
    // second chicane is added.
    s.insert({{AdaptationChicane, 1}, {AdaptationChicane, 1}});
    ASSERT_EQ(s.circuit().Count(), 3);
    EXPECT_EQ(s.circuit().Piece(3).TrackType, AdaptationChicane);
    EXPECT_EQ(s.circuit().Piece(3).Width, ScxWidth);
    QTemporaryDir dir;
    const Reopened r = reopen(s.circuit(), dir);
    expectSameCircuit(s.circuit(), r.circuit);
    EXPECT_EQ(r.second, r.first);
}

TEST(CircuitRoundTrip, InsertingEachTypeAndRetyping) {
    expectEachStepComesBack({
        {"straights", [](Session& s) { s.straights(2); }},
        {"half, quarter, changeover, starting straight",
         [](Session& s) {
             s.insert({{1, 1}, {2, 1}, {ChangeoverTrack, 1}, {StartingStraight, 1}});
         }},
        {"curves both ways",
         [](Session& s) {
             // No selection is needed between the curves: an insert leaves the new piece selected,
             // so each curve goes after the one before.
             s.curve(StandardCurve, CurveButton::Left);
             s.curve(InnerCurve, CurveButton::Right);
             s.curve(OuterCurve, CurveButton::Left);
             s.curve(SuperOuterCurve, CurveButton::Right);
         }},
        {"an adaptation pair",
         [](Session& s) {
             s.insert({{8, 1}, {8, 1}});
         }},
        {"SCX chicanes between the pair",
         [](Session& s) {
             // Count - 1 is the first chicane of the pair just added, so what is inserted after it
             // lands between the two.
             s.select(s.circuit().Count() - 1, s.circuit().Count() - 1);
             s.insert({{StartingChicane, 0}, {StartingChicane, 1}});
             s.insert({{StraightChicane, 0}});
             s.curve(CurvedChicane, CurveButton::Left);
             // straights selects the last piece first, so this one goes behind the second chicane
             // and not between the pair.
             s.straights(1);
         }},
        {"a middle straight re-typed into a chicane",
         [](Session& s) {
             s.select(2, 2);
             // select has already selected piece 2 and cleared its mark, so this one click is the
             // second and marks it for replacement.
             s.click(2);
             s.insert({{8, 1}, {8, 1}});
         }},
        {"the chicane re-typed back into a curve",
         [](Session& s) {
             s.click(2);
             s.insert({{StandardCurve, 0}});
         }},
        {"the first piece re-typed into a chicane",
         [](Session& s) {
             s.select(1, 1);
             s.click(1);
             s.insert({{8, 1}, {8, 1}});
         }},
        {"borders and terrain",
         [](Session& s) {
             s.select(3, 3);
             ChangeBorder(s.doc, BorderSide::Outer);
             ChangeBorder(s.doc, BorderSide::Inner);
             SetTerrain(s.doc, 3);
             // Five pieces at once, so the border command is tried on a range as well as on a
             // single piece.
             s.select(4, 8);
             ChangeBorder(s.doc, BorderSide::Outer);
         }},
    });
}

TEST(CircuitRoundTrip, DeletingCuttingAndPasting) {
    expectEachStepComesBack({
        {"a NINCO start with an SCX stretch",
         [](Session& s) {
             // Pieces 1 to 3 are straights, the pair becomes 4 and 5 and the curve 6; the next
             // step picks a chicane by its number 4.
             s.straights(3);
             s.insert({{8, 1}, {8, 1}});
             s.curve(StandardCurve, CurveButton::Left);
             s.select(4, 4);
             s.straights(2);
         }},
        {"one chicane deleted with its partner",
         [](Session& s) {
             s.select(4, 4);
             DeleteSelection(s.doc);
         }},
        {"a range deleted",
         [](Session& s) {
             s.select(2, 3);
             DeleteSelection(s.doc);
         }},
        {"a range cut and pasted after the last piece",
         [](Session& s) {
             s.select(1, 2);
             CutPieces(s.doc);
             // The count is read after the cut, so the paste goes behind the last piece that is
             // left.
             s.select(s.circuit().Count(), s.circuit().Count());
             PastePieces(s.doc);
         }},
        {"copied and pasted again",
         [](Session& s) {
             s.select(1, 2);
             CopyPieces(s.doc);
             s.select(s.circuit().Count(), s.circuit().Count());
             PastePieces(s.doc);
         }},
        {"undone", [](Session& s) { UndoCircuitChange(s.doc); }},
    });
}

TEST(CircuitRoundTrip, ReversingSingleRacingClosingAndLanes) {
    expectEachStepComesBack({
        {"half an oval",
         [](Session& s) {
             s.straights(2);
             for (int k = 0; k < 4; ++k)
                 s.curve(StandardCurve, CurveButton::Right);
             s.straights(2);
         }},
        {"reversed by clicks",
         [](Session& s) {
             // The last straight is still the selected piece, so the first click only selects
             // piece 2, the second marks it and the third reverses the circuit.
             s.click(2);
             s.click(2);
             s.click(2);
         }},
        {"turned", [](Session& s) { RotateCircuit(s.doc, 22.5); }},
        {"closed",
         [](Session& s) {
             const ClosingAnswer answer = CloseSimple(s.circuit(), 0, 1);
             AppendClosingPieces(s.circuit(), answer.codes);
         }},
        {"single racing on", [](Session& s) { SwitchSingleRacing(s.circuit()); }},
        {"reversed in single racing",
         [](Session& s) {
             // The half oval has only eight pieces; piece 10 exists thanks to the pieces added by
             // the steps in between.
             s.click(10);
             s.click(10);
             s.click(10);
         }},
        {"single racing off", [](Session& s) { SwitchSingleRacing(s.circuit()); }},
        {"outer lanes added", [](Session& s) { ConvertLanes(s.circuit(), 0); }},
        {"zoomed out", [](Session& s) { ZoomOut(s.doc); }},
    });
}
