#pragma once

// Each family paints a whole picture on an empty sketch. Players' progress on a generated picture depends on its
// shapes, so a family that has shipped stays as it is: a new idea is a new family.
namespace Kavento::Faceton {

class Sketch;

void PaintBalloons(Sketch& sketch);
void PaintBouquet(Sketch& sketch);
void PaintButterfly(Sketch& sketch);
void PaintCrystals(Sketch& sketch);
void PaintMandala(Sketch& sketch);
void PaintMountains(Sketch& sketch);
void PaintQuilt(Sketch& sketch);
void PaintSeascape(Sketch& sketch);
void PaintSnowflake(Sketch& sketch);
void PaintTown(Sketch& sketch);
void PaintTree(Sketch& sketch);

}  // namespace Kavento::Faceton
