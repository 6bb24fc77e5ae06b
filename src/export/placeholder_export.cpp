// Placeholder until the first unit of this library lands.
namespace tov { int export_placeholder = 0; }
