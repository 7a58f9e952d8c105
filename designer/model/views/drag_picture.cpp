/*
 * Lets a track drag redraw only the tracks that move. Start draws the still items of the display
 * list once, keeps a copy of that image and draws the moving items over it. Step puts the copy
 * back, places the moving tracks anew in the list and draws them again, with the depth layer
 * relating them to the still items by list index. The caller matches the key before Step; when
 * Start or Step returns false, it has to draw in full.
 */
#include "model/views/drag_picture.h"

#include "model/p_render.h"
#include "model/t_track.h"
#include "model/views/c_plandor.h"
#include "model/views/t_displaylist.h"

#include <algorithm>
#include <cstring>
#include <functional>

DragPicture::Key DragPicture::KeyOf(const C_PLANDOR& view, const T_DISPLAYLIST& list,
                                    const std::vector<const T_TRACK*>& moving) {
    Key k;
    k.View = ViewPictureKey::Of(view, list);
    k.OffsetX = view.OffsetX;
    k.OffsetY = view.OffsetY;
    k.Moving = moving;
    // The moving tracks add their angle and section count but not X and Y, so the key stays equal
    // while they are shifted and changes when they are turned. Still tracks add their position
    // too.
    for (const T_TRACK* t : moving)
        k.MovingShape.insert(k.MovingShape.end(), {int(t->InUse), t->Angle, t->SectionCount});
    for (const T_TRACK& t : view.Design.Tracks) {
        if (std::find(moving.begin(), moving.end(), &t) != moving.end())
            continue;
        k.Still.insert(k.Still.end(),
                       {float(t.InUse), t.X, t.Y, float(t.Angle), float(t.SectionCount)});
    }
    return k;
}

void DragPicture::findMoving(const T_DISPLAYLIST& list) {
    const std::vector<const T_TRACK*>& moving = m_key.Moving;
    m_places.assign(moving.size(), {});
    for (size_t t = 0; t < moving.size(); ++t)
        m_places[t].assign(size_t(std::max(moving[t]->SectionCount, 0)), -1);
    m_movingItems.clear();
    // std::less orders pointers into different arrays consistently, which the plain operator does
    // not promise.
    const std::less<const T_SECTION*> below;
    for (int i = 0; i < list.Count; ++i) {
        const T_SECTION* s = list.Items[i].Section;
        for (size_t t = 0; t < moving.size(); ++t) {
            const T_SECTION* first = moving[t]->Sections.data();
            if (below(s, first) || !below(s, first + moving[t]->SectionCount))
                continue;
            m_places[t][size_t(s - first)] = i;
            m_movingItems.push_back(i);
            break;
        }
    }
    // The list holds each track's sections from its first (all, unless the
    // list is full).
    for (std::vector<int>& places : m_places)
        places.erase(std::find(places.begin(), places.end(), -1), places.end());
}

bool DragPicture::Start(const Key& key, P_RENDER& R, const T_DISPLAYLIST& list) {
    m_key = key;
    m_state = State::None;
    TCanvas& canvas = *R.Canvas;
    QImage& image = *canvas.image();
    findMoving(list);
    size_t placed = 0;
    for (const std::vector<int>& places : m_places)
        placed += places.size();
    // The places were cut at the first missing section, so a gap shows up here: places 4, -1, 9
    // shrink to one entry while two moving items were found. Step could not place such a track
    // fully, so the picture is not kept.
    if (placed != m_movingItems.size())
        return false;

    m_depth.reset(image.width(), image.height());
    m_depth.paintLimit = PaintLimit;
    m_depth.test = false;
    canvas.setDepthLayer(&m_depth);
    size_t next = 0;
    const T_DISPLAYLIST::Culling culling = list.CullingFor(R);
    for (int i = 0; i < list.Count; ++i) {
        // The moving items were collected in list order, so one index running alongside is enough
        // to skip them.
        if (next < m_movingItems.size() && m_movingItems[next] == i) {
            ++next;
            continue;
        }
        if (!list.Shows(culling, i))
            continue;
        m_depth.current = i;
        list.Items[i].Draw(R);
    }
    canvas.setDepthLayer(nullptr);
    if (m_depth.broken)
        return false;
    // The copy is taken before the moving items are drawn, so that it holds the still ones alone.
    canvas.flush();
    KeepCopy(m_picture, image);
    m_state = State::Kept;
    return drawMoving(R, list);
}

bool DragPicture::Step(P_RENDER& R, T_DISPLAYLIST& list) {
    TCanvas& canvas = *R.Canvas;
    canvas.flush();
    QImage& image = *canvas.image();
    // The raw copy below needs the same size, format and line length in both images.
    if (image.size() != m_picture.size() || image.format() != m_picture.format() ||
        image.bytesPerLine() != m_picture.bytesPerLine()) {
        Drop();
        return false;
    }
    std::memcpy(image.bits(), m_picture.constBits(), size_t(m_picture.sizeInBytes()));
    for (size_t t = 0; t < m_key.Moving.size(); ++t)
        list.PlaceTrack(R, *m_key.Moving[t], m_places[t]);
    return drawMoving(R, list);
}

bool DragPicture::drawMoving(P_RENDER& R, const T_DISPLAYLIST& list) {
    TCanvas& canvas = *R.Canvas;
    m_depth.test = true;
    m_depth.painted = 0; // the limit of painted shapes holds per step
    m_depth.paintedArea = 0;
    canvas.setDepthLayer(&m_depth);
    const T_DISPLAYLIST::Culling culling = list.CullingFor(R);
    // Goes in ascending list order, so moving items overlap each other as they do in a full
    // redraw.
    for (int i : m_movingItems) {
        if (!list.Shows(culling, i))
            continue;
        m_depth.current = i;
        list.Items[i].Draw(R);
    }
    canvas.setDepthLayer(nullptr);
    if (!m_depth.broken)
        return true;
    Drop();
    return false;
}

void DragPicture::Refuse(const Key& key) {
    Drop();
    // Has to follow Drop, which clears the key. The remembered key lets the view go straight to a
    // full redraw instead of trying Start again at each step.
    m_key = key;
    m_state = State::Refused;
}

void DragPicture::Drop() {
    m_state = State::None;
    m_key = Key{};
    // The picture's and the orders' memory stay for the next drag: a fresh
    // image of a big view costs as much as drawing a good part of it.
    m_depth.broken = false;
    m_places.clear();
    m_movingItems.clear();
}
