#pragma once

#include "EntityEmitter.h"

// Releases its entities one radius outside an enabled edge of the level, heading inwards, and
// never within 100 units of the goo.
class EmitterSide : public EntityEmitter {
public:
    EmitterSide(EntityEngine* engine, EntityDefs* defs, ControllerTypes* types);

    // On a random enabled edge at a random place in its band; nothing with no edge enabled.
    void emit() override;
    // Also the first "left", "right", "top" and "bottom" children: each enables its edge with
    // "min" and "max" (swapped when min is above max).
    void readXML(bool timeAttack, ZGUI::XmlElement& element) override;

    // Store an edge's band without enabling the edge.
    void setLeft(double min, double max);
    void setRight(double min, double max);
    void setTop(double min, double max);
    void setBottom(double min, double max);

    // The gap to the goo under which a new entity is removed at once.
    static constexpr double kGooClearance = 100;

private:
    struct Edge {
        bool enabled = false;
        double min = 0;
        double max = 0;
    };
    enum Side { kLeft, kRight, kTop, kBottom, kSides };

    static void setBand(Edge& edge, double min, double max);
    // Heading inwards from the side, degrees (90 is up).
    static double inwardHeading(int side);
    void place(Entity& entity, int side) const;
    bool tooCloseToGoo(Entity& entity) const;

    Edge edges[kSides];
};
