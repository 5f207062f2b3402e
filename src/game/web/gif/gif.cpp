/*
 * Gives the transparent entry of each image's own colour table the matte colour and then forgets
 * the index, so that those pixels count as opaque from there on.
 */
#include "game/web/gif/gif.h"

#include "game/web/gif/report.h"

namespace sanvoria::gif {

void MatteGIF(Gif& gif, Color matte) {
    for (Element& element : gif.elements) {
        Image* image = std::get_if<Image>(&element);
        if (!image) continue;
        if (image->transparentIndex) {
            image->colors[*image->transparentIndex] = matte;
            image->transparentIndex.reset();
        } else {
            report("no transparency color in image 0, matte argument ignored");
        }
    }
}

}  // namespace sanvoria::gif
