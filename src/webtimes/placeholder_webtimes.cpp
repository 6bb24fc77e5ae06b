// Placeholder until the first unit of this library lands.
namespace tov { int webtimes_placeholder = 0; }
