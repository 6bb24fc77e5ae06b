// Placeholder until the first unit of this library lands.
namespace tov { int zmanim_placeholder = 0; }
