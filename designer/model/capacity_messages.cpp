/*
 * Builds the messages for a full container from one shared sentence, reading each limit from the
 * class constant so that text and limit cannot drift apart.
 */
#include "model/capacity_messages.h"

#include "model/f_freehand.h"
#include "model/l_definitions.h"
#include "model/t_design.h"

namespace {

QString full(const char* what, int max) {
    // The noun fills %1 and the limit %2: "tracks" and 32 give "You cannot add any more tracks
    // (max 32) !".
    return QStringLiteral("You cannot add any more %1 (max %2) !")
        .arg(QLatin1String(what))
        .arg(max);
}

} // namespace

QString TracksFullMessage() {
    return full("tracks", T_DESIGN::MaxTracks);
}

QString TrackSectionsFullMessage() {
    return full("parts to this track", T_TRACK::MaxSections);
}

QString BrandsFullMessage() {
    return full("track definitions", L_DEFINITIONS::MaxBrands);
}

QString PartsFullMessage() {
    return full("parts", L_BRAND::MaxParts);
}

QString ShapesFullMessage() {
    return full("shapes", F_FREEHAND::MaxShapes);
}

QString PointsFullMessage() {
    return full("points to this shape", F_SHAPE::MaxPoints);
}
