// Placeholder until the first unit of this library lands.
namespace tov { int learning_placeholder = 0; }
