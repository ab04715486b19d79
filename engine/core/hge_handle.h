// The platform interface as the engine's modules call it: taken on first use and held for
// the whole process, so it outlives the run's own reference, which Q_Close releases.
#pragma once

class HGE;

HGE* Hge();
