#pragma once

class QVBoxLayout;

// The product name "Plandor" with "2000" in red, the description line and
// the version, shared by the splash and the about box.
void AddProductLabels(QVBoxLayout* layout);
