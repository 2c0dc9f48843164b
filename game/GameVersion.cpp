// The game library's identity, shown by the host.
namespace game {
const char* title() { return "Brindlewick"; }
}  // namespace game
