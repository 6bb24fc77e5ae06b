// Placeholder until the first unit of this library lands.
namespace tov { int app_ui_placeholder = 0; }
