// Placeholder until the first unit of this library lands.
namespace tov { int documents_placeholder = 0; }
