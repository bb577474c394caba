#!/usr/bin/python3
"""Derives the map text of the jigsaw game 中国地图拼图 (china_map.txt) from the Digital Chart of the World of
Debian's package gmt-dcw, simplified for a child's eye. Run by hand when the map is to change; the build reads only
the text it writes.

usage: derive_china_map.py [dcw-gmt.nc] > china_map.txt
needs: gmt-dcw, python3-netcdf4, python3-numpy, python3-pil (Debian packages)

How: the 34 provincial-level divisions (DCW's states CN.xx, with 台湾, 香港 and 澳门) are painted into a grid of
0.05 degrees, with 藏南 (DCW's IN.AR) as part of 西藏, as on the maps of China published for schools, and 钓鱼岛
and 赤尾屿 as part of 台湾. Gaps between provinces and lakes are filled from their neighbours, slivers and islets
too small to see go, and 上海, 香港 and 澳门 are drawn larger than they are. The grid's cell edges are then traced
into outlines whose shared borders are simplified once for both sides, so that neighbouring pieces fit without a
gap. The seven geographic regions are the unions of their provinces. The 南海诸岛 inset holds the coasts around
the South China Sea (DCW, simplified the same way), its island groups and the dashed line (the nine dashes in the
South China Sea as in Natural Earth's boundary_lines_maritime_indicator_chn, public domain, and the dash east of
台湾).
"""
import sys
from collections import Counter, deque

import netCDF4
import numpy as np
from PIL import Image, ImageDraw

DCW = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/gmt-dcw/dcw-gmt.nc"

# code, name, how it is said (pinyin with tone numbers), region
PROVINCES = [
    ("BJ", "北京", "bei3 jing1", "华北"), ("TJ", "天津", "tian1 jin1", "华北"), ("HE", "河北", "he2 bei3", "华北"),
    ("SX", "山西", "shan1 xi1", "华北"), ("NM", "内蒙古", "nei4 meng3 gu3", "华北"),
    ("LN", "辽宁", "liao2 ning2", "东北"), ("JL", "吉林", "ji2 lin2", "东北"), ("HL", "黑龙江", "hei1 long2 jiang1", "东北"),
    ("SH", "上海", "shang4 hai3", "华东"), ("JS", "江苏", "jiang1 su1", "华东"), ("ZJ", "浙江", "zhe4 jiang1", "华东"),
    ("AH", "安徽", "an1 hui1", "华东"), ("FJ", "福建", "fu2 jian4", "华东"), ("JX", "江西", "jiang1 xi1", "华东"),
    ("SD", "山东", "shan1 dong1", "华东"), ("TW", "台湾", "tai2 wan1", "华东"),
    ("HA", "河南", "he2 nan2", "华中"), ("HB", "湖北", "hu2 bei3", "华中"), ("HN", "湖南", "hu2 nan2", "华中"),
    ("GD", "广东", "guang3 dong1", "华南"), ("GX", "广西", "guang3 xi1", "华南"), ("HI", "海南", "hai3 nan2", "华南"),
    ("HK", "香港", "xiang1 gang3", "华南"), ("MO", "澳门", "ao4 men2", "华南"),
    ("CQ", "重庆", "chong2 qing4", "西南"), ("SC", "四川", "si4 chuan1", "西南"), ("GZ", "贵州", "gui4 zhou1", "西南"),
    ("YN", "云南", "yun2 nan2", "西南"), ("XZ", "西藏", "xi1 zang4", "西南"),
    ("SN", "陕西", "shan3 xi1", "西北"), ("GS", "甘肃", "gan1 su4", "西北"), ("QH", "青海", "qing1 hai3", "西北"),
    ("NX", "宁夏", "ning2 xia4", "西北"), ("XJ", "新疆", "xin1 jiang1", "西北"),
]
REGIONS = [("华北", "hua2 bei3", "#f6c343"), ("东北", "dong1 bei3", "#a98bd8"), ("华东", "hua2 dong1", "#7cc576"),
           ("华中", "hua2 zhong1", "#f08a5d"), ("华南", "hua2 nan2", "#ee7fb0"), ("西南", "xi1 nan2", "#5fb3d9"),
           ("西北", "xi1 bei3", "#d4a373")]
# Bright colours for the provinces; neighbours never share one.
PROVINCE_COLOURS = ["#f6c343", "#7cc576", "#f08a5d", "#5fb3d9", "#b48bd8", "#ee7fb0", "#9fd36b"]

STEP = 0.05                      # degrees a cell
WEST, EAST, SOUTH, NORTH = 73.0, 135.5, 17.5, 54.0
TOLERANCE = 0.16                 # degrees a simplified border may stray
SMALLEST_ISLAND = 40             # cells; smaller islets are left out
SMALLEST_PART = 60               # cells; a smaller part of a province inside another goes to its neighbour
ENLARGED = {"SH": 1.5, "HK": 1.6}  # drawn this many times their size, about their middle
MACAU, MACAU_RADIUS = (113.45, 22.1), 0.14  # 澳门 as a round islet of this middle and radius, in degrees
# 钓鱼岛 and 赤尾屿 (lon, lat, where the name is written), drawn as islets of this radius
DIAOYU = [("钓鱼岛", 123.47, 25.74, "left"), ("赤尾屿", 124.56, 25.92, "above")]
ISLET_RADIUS = 0.13

# The 南海诸岛 inset: the part of the world it shows, and what it names.
INSET = (105.5, 123.5, 2.5, 24.5)
INSET_COUNTRIES = ["VN", "LA", "KH", "TH", "MY", "BN", "ID", "PH", "MM"]
ISLAND_GROUPS = [("东沙群岛", 116.7, 20.7, "below"), ("西沙群岛", 112.0, 16.5, "left"), ("中沙群岛", 114.4, 15.6, "below"),
                 ("黄岩岛", 117.75, 15.15, "right"), ("南沙群岛", 114.2, 9.5, "below"), ("曾母暗沙", 112.28, 3.97, "above")]
# The dashed line, each dash from one end to the other (lon, lat).
DASHES = [((121.838, 21.725), (121.082, 20.878)), ((119.834, 18.814), (119.391, 17.775)),
          ((119.025, 15.898), (119.011, 14.751)), ((119.040, 12.362), (118.589, 11.285)),
          ((116.510, 8.118), (115.678, 7.279)), ((112.699, 3.669), (111.544, 3.402)),
          ((108.432, 7.367), (108.390, 6.186)), ((110.397, 12.624), (110.087, 11.504)),
          ((109.316, 16.587), (109.869, 15.576)), ((122.55, 24.35), (122.35, 23.35))]
# Seas named on the main map.
SEAS = [("渤海", 119.9, 39.2), ("黄海", 123.0, 35.5), ("东海", 125.0, 29.5)]

D = netCDF4.Dataset(DCW)
D.set_auto_maskandscale(False)


def rings(code):
    lon, lat = D.variables[code + "_lon"], D.variables[code + "_lat"]
    xs, ys = np.asarray(lon[:]).astype(np.int64), np.asarray(lat[:]).astype(np.int64)
    x0, xk = lon.getncattr("min"), lon.getncattr("scale")
    y0, yk = lat.getncattr("min"), lat.getncattr("scale")
    found, ring = [], []
    for x, y in zip(xs, ys):
        if x == 65535:  # a new ring starts
            if ring:
                found.append(ring)
            ring = []
            continue
        ring.append((x0 + x / xk, y0 + y / yk))
    if ring:
        found.append(ring)
    return found


class Grid:
    def __init__(self, west, east, south, north, step):
        self.west, self.north, self.step = west, north, step
        self.width = int(round((east - west) / step))
        self.height = int(round((north - south) / step))
        self.cells = np.zeros((self.height, self.width), dtype=np.int32)

    def pixel(self, lon, lat):
        return ((lon - self.west) / self.step, (self.north - lat) / self.step)

    def paint(self, polygons, label):
        image = Image.new("I", (self.width, self.height), 0)
        draw = ImageDraw.Draw(image)
        for polygon in polygons:
            if len(polygon) >= 3:
                draw.polygon([self.pixel(*p) for p in polygon], fill=1)
        mask = np.array(image, dtype=np.int32) > 0
        self.cells[mask] = label

    def disk(self, lon, lat, radius, label):
        polygon = [(lon + radius * np.cos(a) / np.cos(np.radians(lat)), lat + radius * np.sin(a))
                   for a in np.linspace(0, 2 * np.pi, 24, endpoint=False)]
        self.paint([polygon], label)

    def degrees(self, corner):
        column, row = corner
        return (round(self.west + column * self.step, 3), round(self.north - row * self.step, 3))


def components(cells, label):
    """The 4-connected parts of the cells with this label, each a list of (row, column)."""
    seen = np.zeros(cells.shape, dtype=bool)
    parts = []
    rows, columns = np.nonzero(cells == label)
    for r0, c0 in zip(rows, columns):
        if seen[r0, c0]:
            continue
        part, queue = [], deque([(r0, c0)])
        seen[r0, c0] = True
        while queue:
            r, c = queue.popleft()
            part.append((r, c))
            for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                rr, cc = r + dr, c + dc
                if 0 <= rr < cells.shape[0] and 0 <= cc < cells.shape[1] and not seen[rr, cc] and \
                        cells[rr, cc] == label:
                    seen[rr, cc] = True
                    queue.append((rr, cc))
        parts.append(part)
    return parts


def neighbours(cells, part):
    found = Counter()
    inside = set(part)
    for r, c in part:
        for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            rr, cc = r + dr, c + dc
            if (rr, cc) in inside:
                continue
            found[cells[rr, cc] if 0 <= rr < cells.shape[0] and 0 <= cc < cells.shape[1] else 0] += 1
    return found


def fill_inland_gaps(cells):
    """Unlabelled cells that the open sea does not reach (lakes, gaps between provinces) go to a neighbour."""
    for part in components(cells, 0):
        if any(r in (0, cells.shape[0] - 1) or c in (0, cells.shape[1] - 1) for r, c in part):
            continue
        pending = set(part)
        while pending:
            done = []
            for r, c in pending:
                around = [cells[r + dr, c + dc] for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1))]
                around = [a for a in around if a != 0]
                if around:
                    done.append(((r, c), Counter(around).most_common(1)[0][0]))
            for (r, c), label in done:
                cells[r, c] = label
                pending.discard((r, c))


def tidy(cells, labels, keep):
    """Parts too small to see: islets go, slivers inside other land join the neighbour they share most border with.
    The cells in keep are never taken away."""
    for label in labels:
        parts = sorted(components(cells, label), key=len, reverse=True)
        for part in parts[1:]:
            if any(cell in keep for cell in part):
                continue
            around = neighbours(cells, part)
            land = Counter({k: v for k, v in around.items() if k != 0})
            if land and (len(part) < SMALLEST_PART or sum(land.values()) > around[0]):
                target = land.most_common(1)[0][0]
            elif not land and len(part) >= SMALLEST_ISLAND:
                continue
            elif land:
                continue
            else:
                target = 0
            for r, c in part:
                cells[r, c] = target


def trace(cells):
    """The borders between differently labelled cells, as arcs between the corners where three or more labels
    meet (or a closed loop): each arc with the label on its left and on its right, corners as (column, row)."""
    height, width = cells.shape
    padded = np.zeros((height + 2, width + 2), dtype=np.int32)
    padded[1:-1, 1:-1] = cells

    def label_at(column, row):  # cell whose top-left corner is (column, row), in unpadded terms
        return padded[row + 1, column + 1]

    # Directed edges (left label, right label), turned so that the greater label is on the left: the edges of one
    # border then follow each other head to tail. Rows grow southwards, so going up is going north.
    edges = {}
    for row in range(-1, height + 1):
        for column in range(-1, width + 1):
            here = label_at(column, row)
            right = label_at(column + 1, row) if column + 1 <= width else 0
            below = label_at(column, row + 1) if row + 1 <= height else 0
            if here != right:  # the edge at x = column + 1 from row to row + 1
                top, bottom = (column + 1, row), (column + 1, row + 1)
                if here > right:
                    edges[(bottom, top)] = (here, right)  # going north, the west cell on the left
                else:
                    edges[(top, bottom)] = (right, here)  # going south, the east cell on the left
            if here != below:  # the edge at y = row + 1 from column to column + 1
                west, east = (column, row + 1), (column + 1, row + 1)
                if here > below:
                    edges[(west, east)] = (here, below)  # going east, the north cell on the left
                else:
                    edges[(east, west)] = (below, here)  # going west, the south cell on the left
    # Corners where the pair of labels changes, or three or more labels meet, end arcs.
    touching, incident = {}, Counter()
    for (a, b), pair in edges.items():
        for corner in (a, b):
            touching.setdefault(corner, set()).add(frozenset(pair))
            incident[corner] += 1
    # Where two cells of one label touch only at a corner, four edges meet: that corner ends arcs too.
    ends = {corner for corner, pairs in touching.items() if len(pairs) > 1 or incident[corner] != 2}
    following = {}
    for (a, b), pair in edges.items():
        following.setdefault((a, pair), []).append(b)
    arcs, used = [], set()

    # Walk every arc once, from an end corner, along edges with the same labels on the same sides.
    def walk(start, first):
        pair = edges[(start, first)]
        path = [start, first]
        used.add((start, first))
        while path[-1] not in ends and path[-1] != start:
            nexts = [n for n in following.get((path[-1], pair), []) if (path[-1], n) not in used]
            if not nexts:
                break
            used.add((path[-1], nexts[0]))
            path.append(nexts[0])
        return pair, path

    for (a, b) in list(edges):
        if (a, b) not in used and a in ends:
            arcs.append(walk(a, b))
    for (a, b) in list(edges):
        if (a, b) not in used:
            arcs.append(walk(a, b))
    return arcs


def simplify(points, tolerance):
    """Douglas-Peucker with both ends kept; the same points in reverse give the same result."""
    if len(points) < 3:
        return list(points)
    if points[0] > points[-1]:
        return list(reversed(simplify(list(reversed(points)), tolerance)))
    closed = points[0] == points[-1]
    if closed:  # a loop: keep the point farthest from the start as a second end
        far = max(range(len(points)), key=lambda i: (points[i][0] - points[0][0]) ** 2 +
                  (points[i][1] - points[0][1]) ** 2)
        return simplify(points[:far + 1], tolerance)[:-1] + simplify(points[far:], tolerance)
    a, b = np.array(points[0], float), np.array(points[-1], float)
    ab = b - a
    length = np.hypot(*ab)
    best, index = -1.0, 0
    for i in range(1, len(points) - 1):
        p = np.array(points[i], float) - a
        distance = abs(ab[0] * p[1] - ab[1] * p[0]) / length if length else np.hypot(*p)
        if distance > best:
            best, index = distance, i
    if best <= tolerance:
        return [points[0], points[-1]]
    return simplify(points[:index + 1], tolerance)[:-1] + simplify(points[index:], tolerance)


def outlines(cells, tolerance_cells, grid):
    """Every label's outlines (lists of lon, lat), its borders simplified once for both sides."""
    arcs = [(pair, simplify(path, tolerance_cells)) for pair, path in trace(cells)]
    by_label = {}
    for (left, right), path in arcs:
        if left:
            by_label.setdefault(left, []).append(path)
        if right:
            by_label.setdefault(right, []).append(list(reversed(path)))
    shapes = {}
    for label, paths in by_label.items():
        starting = {}
        for path in paths:
            starting.setdefault(path[0], []).append(path)
        rings = []
        while any(starting.values()):
            start = next(k for k, v in starting.items() if v)
            ring = starting[start].pop()
            while ring[-1] != ring[0]:
                ring = ring + starting[ring[-1]].pop()[1:]
            rings.append([grid.degrees(corner) for corner in ring[:-1]])
        shapes[label] = [r for r in rings if len(r) >= 3]
    return shapes


def signed_area(ring):
    return sum(ring[i - 1][0] * ring[i][1] - ring[i][0] * ring[i - 1][1] for i in range(len(ring))) / 2


def colour_provinces(cells):
    """Neighbours on the map get different colours."""
    touching = {}
    pairs = set(zip(cells[:, :-1].ravel(), cells[:, 1:].ravel())) | set(zip(cells[:-1, :].ravel(),
                                                                           cells[1:, :].ravel()))
    for a, b in pairs:
        if a and b and a != b:
            touching.setdefault(a, set()).add(b)
            touching.setdefault(b, set()).add(a)
    colours = {}
    for label in sorted(touching, key=lambda l: -len(touching[l])) + list(range(1, len(PROVINCES) + 1)):
        if label in colours:
            continue
        taken = {colours.get(n) for n in touching.get(label, ())}
        colours[label] = next(c for c in PROVINCE_COLOURS if c not in taken)
    return colours


def text_of(rings):
    # Holes (clockwise in lon, lat) are left out: a piece is solid.
    return "\t".join(" ".join(f"{x:g},{y:g}" for x, y in ring) for ring in rings if signed_area(ring) > 0)


def main():
    grid = Grid(WEST, EAST, SOUTH, NORTH, STEP)
    codes = [code for code, _, _, _ in PROVINCES]
    small = ["BJ", "TJ", "SH", "HK", "MO"]
    for code in [c for c in codes if c not in small] + small:
        label = codes.index(code) + 1
        grid.paint(rings("CN" + code), label)
        if code == "XZ":
            grid.paint(rings("INAR"), label)
    fill_inland_gaps(grid.cells)
    keep = set()
    for _, lon, lat, _ in DIAOYU:
        grid.disk(lon, lat, ISLET_RADIUS, codes.index("TW") + 1)
        column, row = grid.pixel(lon, lat)
        keep.add((int(row), int(column)))
    for code, factor in ENLARGED.items():
        label = codes.index(code) + 1
        rows, columns = np.nonzero(grid.cells == label)
        lon = grid.west + (columns.mean() + 0.5) * STEP
        lat = grid.north - (rows.mean() + 0.5) * STEP
        grid.paint([[(lon + (x - lon) * factor, lat + (y - lat) * factor) for x, y in ring]
                    for ring in rings("CN" + code)], label)
    grid.disk(MACAU[0], MACAU[1], MACAU_RADIUS, codes.index("MO") + 1)
    tidy(grid.cells, range(1, len(codes) + 1), keep)
    tolerance = TOLERANCE / STEP

    out = sys.stdout
    out.write(HEADER)
    province_shapes = outlines(grid.cells, tolerance, grid)
    colours = colour_provinces(grid.cells)
    for index, (code, name, said, region) in enumerate(PROVINCES, start=1):
        out.write(f"province\t{name}\t{said}\t{region}\t{colours[index]}\t{text_of(province_shapes[index])}\n")
    region_names = [name for name, _, _ in REGIONS]
    regions = np.zeros_like(grid.cells)
    for index, (_, _, _, region) in enumerate(PROVINCES, start=1):
        regions[grid.cells == index] = region_names.index(region) + 1
    region_shapes = outlines(regions, tolerance, grid)
    for index, (name, said, colour) in enumerate(REGIONS, start=1):
        out.write(f"region\t{name}\t{said}\t-\t{colour}\t{text_of(region_shapes[index])}\n")
    for name, lon, lat, where in DIAOYU:
        out.write(f"islet\t{name}\t{lon:g},{lat:g}\t{where}\n")
    for name, lon, lat in SEAS:
        out.write(f"sea\t{name}\t{lon:g},{lat:g}\n")

    west, east, south, north = INSET
    inset = Grid(west, east, south, north, 0.1)
    for code in ["GD", "GX", "HI", "FJ", "TW", "YN", "ZJ", "JX", "HN", "GZ"]:
        inset.paint(rings("CN" + code), 1)
    for code in INSET_COUNTRIES:
        inset.paint(rings(code), 2)
    fill_inland_gaps(inset.cells)
    tidy(inset.cells, [1, 2], set())
    inset_shapes = outlines(inset.cells, 0.3 / 0.1, inset)
    out.write(f"inset\t南海诸岛\t{west:g}\t{east:g}\t{south:g}\t{north:g}\n")
    out.write(f"inset-land\t中国\t{text_of(inset_shapes[1])}\n")
    out.write(f"inset-land\t邻国\t{text_of(inset_shapes[2])}\n")
    for name, lon, lat, where in ISLAND_GROUPS:
        out.write(f"island-group\t{name}\t{lon:g},{lat:g}\t{where}\n")
    for (x0, y0), (x1, y1) in DASHES:
        out.write(f"dash\t{x0:g},{y0:g} {x1:g},{y1:g}\n")


HEADER = """# The map of the jigsaw game 中国地图拼图, written by derive_china_map.py from the Digital Chart of the World
# (DCW-GMT 2.1.1, Debian package gmt-dcw, LGPL-3+; the GMT Team), simplified for a child's eye: borders drawn
# with few points, 藏南 within 西藏 and 钓鱼岛, 赤尾屿 with 台湾 as on the maps of China published for schools,
# 上海, 香港 and 澳门 larger than they are, islets and small lakes left out. The dashed line in the 南海诸岛
# inset follows Natural Earth (public domain). Longitude east, latitude north, in degrees. Fields a tab apart:
#   province      <name> <said> <region> <#rrggbb> <outline>...  a provincial-level division and its region
#   region        <name> <said> - <#rrggbb> <outline>...         one of the seven geographic regions
#   islet         <name> <lon,lat> <where>                 a small island named on the map (drawn in its piece)
#   sea           <name> <lon,lat>                         a sea named on the map
#   inset         <name> <west> <east> <south> <north>     the inset and the part of the world it shows
#   inset-land    <name> <outline>...                      land in the inset: 中国 or 邻国
#   island-group  <name> <lon,lat> <where>                 an island group named in the inset
#   dash          <lon,lat lon,lat>                        one dash of the dashed line in the inset
# <where> is the side of the point its name is written on: left, right, above or below. <said> is the name in
# pinyin with tone numbers, as the speech engine takes it. An outline is "lon,lat lon,lat ...", closed by its first
# point.
"""

if __name__ == "__main__":
    main()
