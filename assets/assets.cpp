// Anchor for the resource library: the pictures and texts are linked in as Qt resources.
namespace tremalon::assets {
int anchor = 0;
}
