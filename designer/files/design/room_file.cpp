#include "files/design/design_file.h"

#include "files/design/pan_offset.h"
#include "files/freehand_block.h"
#include "files/read_messages.h"
#include "files/value_lines.h"
#include "model/views/c_room.h"

QString LoadRoom(C_ROOM& room) {
    const QString name = room.RoomFileName;
    room.Reset();
    room.RoomFileName = name;
    ValueLineReader file;
    if (!file.open(name))
        return QString();
    const QString offsetError = ReadPanOffset(file, room);
    QString outlineError;
    if (file.readInt() != 0 && !file.ranOut())
        outlineError = ReadFreehandBlock(room.Outline, file);
    QString endError;
    if (file.ranOut())
        endError = EndsEarlyText("Room file", name, "The rest of the room outline is left out.");
    return JoinedMessages({endError, outlineError, offsetError});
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
    if (error.isEmpty())
        room.Changed = false;
    return error;
}
