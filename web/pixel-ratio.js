// The canvas's pixels per CSS pixel, as SDL asks for them when the window is
// made and at every resize. The game draws a 1280 x 720 picture: a backing
// store at the phone's full density (2532 x 1170 at 3x) mostly fills pixels
// nobody can tell apart, and a browser without a GPU (software WebGL) misses
// frames doing it. So the letterboxed picture gets at most 1.5 times its own
// pixel count (about 2.26 pixels per CSS pixel on an 844 x 390 phone); the
// browser scales the canvas up to the screen, and the CSS size stays the
// whole page. Never more than the device's own ratio, never less than 1.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    var device = window.devicePixelRatio || 1;
    var canvas = Module['canvas'];
    var w = (canvas && canvas.clientWidth) || window.innerWidth;
    var h = (canvas && canvas.clientHeight) || window.innerHeight;
    var scale = Math.min(w / 1280, h / 720);
    if (!(scale > 0)) return device;
    var cap = Math.sqrt(1.5) / scale;
    return Math.max(1, Math.min(device, cap));
  },
});
