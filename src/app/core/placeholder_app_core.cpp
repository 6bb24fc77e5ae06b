// Placeholder until the first unit of this library lands.
namespace tov { int app_core_placeholder = 0; }
