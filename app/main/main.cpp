// The one executable, `daub`: play, drive, sim, verify and snapshot.
int main() { return 0; }
