/*
 * Converts a room view to and from its file: the pan offset, a flag, and the outline when the flag
 * is not 0. Loading gathers the messages of each step and judges them together at the end; saving
 * builds the whole text in memory before writing it.
 */
#include "files/design/design_file.h"

#include "files/design/pan_offset.h"
#include "files/file_limits.h"
#include "files/freehand_block.h"
#include "files/read_messages.h"
#include "files/value_lines.h"
#include "model/views/c_room.h"
#include "model/views/untitled_names.h"

QString LoadRoom(C_ROOM& room, const QString& fileName) {
    ValueLineReader file;
    // A missing file passes this test, so the room is reset only for a file that was opened or
    // does not exist.
    if (!file.open(fileName, FileLimits::Room) && !file.missing())
        return file.openError(); // the room stays as it was
    room.Reset();
    room.RoomFileName = fileName;
    if (file.missing())
        return QString(); // a room not saved yet: empty, under its name
    const QString offsetError = ReadPanOffset(file, room);
    QString outlineError;
    const int outlineFlag = file.readInt();
    // After an early stop the flag is no real value, so no outline is read.
    if (!file.stopped() && outlineFlag != 0)
        outlineError = ReadFreehandBlock(room.Outline, file);
    file.expectEnd();
    const QString error =
        JoinedMessages({StoppedText("Room file", file), outlineError, offsetError});
    if (error.isEmpty())
        return error;
    // Not saved over its file without a name being asked for.
    room.RoomFileName = QString::fromLatin1(UntitledRoomName);
    return error + QLatin1Char(' ') + UntitledNote("room", UntitledRoomName);
}

QString SaveRoom(C_ROOM& room) {
    ValueLineWriter w;
    w.comment("# PLANDOR 2000 Room File");
    w.comment("#");
    w.comment("# Xoffset");
    w.writeReal(room.OffsetX);
    w.comment("# Yoffset");
    w.writeReal(room.OffsetY);
    if (room.Outline.ShapeCount > 0) {
        w.comment("# FREEHAND ROOM");
        w.writeInt(1);
        WriteFreehandBlock(room.Outline, w);
    } else {
        w.comment("# NO FREEHAND ROOM");
        w.writeInt(0);
    }
    const QString error = w.saveTo(room.RoomFileName);
    // A failed save leaves Changed as it was.
    if (error.isEmpty())
        room.Changed = false;
    return error;
}
