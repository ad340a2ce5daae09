"""Writes Tiled maps (.tmj) for the level builder scripts of this folder.

Coordinates are world units with y up from the map's bottom-left corner, as the game reads
them; the writer turns them into Tiled's pixels with y down.
"""
import json

PX = 32


def _prop(name, value):
    if isinstance(value, bool):
        kind = "bool"
    elif isinstance(value, int):
        kind = "int"
    elif isinstance(value, float):
        kind = "float"
    elif isinstance(value, Ref):
        kind, value = "object", value.id
    else:
        kind = "string"
    return {"name": name, "type": kind, "value": value}


class Ref:
    def __init__(self, object_id):
        self.id = object_id


class Map:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.layers = {"terrain": [], "paths": [], "objects": [], "borders": []}
        self.next_id = 1

    def py(self, y):
        return round((self.height - y) * PX, 2)

    def _add(self, layer, obj):
        obj = {"id": self.next_id, "name": obj.pop("name", ""), "type": obj.pop("type", ""),
               "x": 0, "y": 0, "width": 0, "height": 0, "rotation": 0, "visible": True, **obj}
        self.next_id += 1
        self.layers[layer].append(obj)
        return Ref(obj["id"])

    def _props(self, obj, props):
        if props:
            obj["properties"] = [_prop(k, v) for k, v in props.items()]
        return obj

    def ground(self, name, x0, x1, top, bottom=0.0):
        """A solid block from x0 to x1 between bottom and top."""
        return self.poly(name, [(x0, top), (x1, top), (x1, bottom), (x0, bottom)])

    def poly(self, name, points):
        ox, oy = points[0]
        return self._add("terrain", {
            "name": name, "type": "Terrain", "x": round(ox * PX, 2), "y": self.py(oy),
            "polygon": [{"x": round((x - ox) * PX, 2), "y": round((oy - y) * PX, 2)}
                        for x, y in points]})

    def path(self, name, points):
        ox, oy = points[0]
        return self._add("paths", {
            "name": name, "x": round(ox * PX, 2), "y": self.py(oy),
            "polyline": [{"x": round((x - ox) * PX, 2), "y": round((oy - y) * PX, 2)}
                         for x, y in points]})

    def point(self, kind, name, x, y, rotation=0, **props):
        return self._add("objects", self._props({
            "name": name, "type": kind, "x": round(x * PX, 2), "y": self.py(y),
            "rotation": rotation, "point": True}, props))

    def rect(self, kind, name, x, y, w, h, rotation=0, **props):
        """A rectangle by its bottom-left corner (x, y) and size."""
        return self._add("objects", self._props({
            "name": name, "type": kind, "x": round(x * PX, 2), "y": self.py(y + h),
            "width": round(w * PX, 2), "height": round(h * PX, 2), "rotation": rotation}, props))

    def line(self, kind, name, points, **props):
        ox, oy = points[0]
        return self._add("objects", self._props({
            "name": name, "type": kind, "x": round(ox * PX, 2), "y": self.py(oy),
            "polyline": [{"x": round((x - ox) * PX, 2), "y": round((oy - y) * PX, 2)}
                         for x, y in points]}, props))

    def save(self, path):
        w, h = self.width, self.height
        border = lambda name, x, y, bw, bh: self._add("borders", {
            "name": name, "type": "Border", "x": x * PX, "y": y * PX,
            "width": bw * PX, "height": bh * PX})
        border("left", -1, -1, 1, h + 2)
        border("right", w, -1, 1, h + 2)
        border("bottom", 0, h, w, 1)
        border("top", 0, -1, w, 1)
        layers = []
        for index, (name, objects) in enumerate(self.layers.items(), start=1):
            if objects:
                layers.append({"draworder": "topdown", "id": index, "name": name,
                               "objects": objects, "opacity": 1, "type": "objectgroup",
                               "visible": True, "x": 0, "y": 0})
        data = {"compressionlevel": -1, "height": h, "infinite": False, "layers": layers,
                "nextlayerid": len(self.layers) + 1, "nextobjectid": self.next_id,
                "orientation": "orthogonal", "renderorder": "right-down",
                "tiledversion": "1.10.2", "tileheight": PX, "tilesets": [], "tilewidth": PX,
                "type": "map", "version": "1.10", "width": w}
        with open(path, "w") as out:
            json.dump(data, out, indent=1)
            out.write("\n")
