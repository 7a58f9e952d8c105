#pragma once

#include <QString>

// The texts shown in an "Error" box when an edit would pass a capacity.
// Each names its maximum, taken from the container it guards.
QString TracksFullMessage();        // the design's 32 track slots
QString TrackSectionsFullMessage(); // 2000 sections in one track
QString BrandsFullMessage();        // 32 brands in the library
QString PartsFullMessage();         // 256 parts in one brand
QString ShapesFullMessage();        // 128 shapes in one drawing
QString PointsFullMessage();        // 32 points in one shape
