import Brisko.Native

// A packaged or loaded picture, drawn sharp at the size it has on screen.
//   source: resource path without extension ("Art/coin")     radius: rounded corners
//   fillMode: Picture.Fit, Picture.Crop or Picture.Stretch   color: multiplies, so it tints white art
//   grey: drawn without colour                               resolution: below 1 for large, soft art
PictureItem {}
