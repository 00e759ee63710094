"""The botanical data of the sample key TREES: trees of Central Europe.

Taxa carry a short code (genus + species letters) that is also their picture and notes name.
Every character state lists the taxa that show it ("plus"), the taxa that vary for it ("both")
and the rare taxa whose state we do not know ("unknown"); every other taxon lacks the state.
States are grouped into index groups and buttons in the order the key lists them.
"""

# code, scientific name, common name
TAXA = [
    ("ABAL", "Abies alba", "silver fir"),
    ("PCAB", "Picea abies", "Norway spruce"),
    ("LADE", "Larix decidua", "European larch"),
    ("PSME", "Pseudotsuga menziesii", "Douglas fir"),
    ("PISY", "Pinus sylvestris", "Scots pine"),
    ("PINI", "Pinus nigra", "Austrian pine"),
    ("PICE", "Pinus cembra", "Swiss stone pine"),
    ("PIMU", "Pinus mugo", "mountain pine"),
    ("TABA", "Taxus baccata", "yew"),
    ("JUCO", "Juniperus communis", "common juniper"),
    ("FASY", "Fagus sylvatica", "European beech"),
    ("CABE", "Carpinus betulus", "hornbeam"),
    ("QURO", "Quercus robur", "pedunculate oak"),
    ("QUPE", "Quercus petraea", "sessile oak"),
    ("CASA", "Castanea sativa", "sweet chestnut"),
    ("BEPE", "Betula pendula", "silver birch"),
    ("ALGL", "Alnus glutinosa", "black alder"),
    ("COAV", "Corylus avellana", "hazel"),
    ("ACPS", "Acer pseudoplatanus", "sycamore"),
    ("ACPL", "Acer platanoides", "Norway maple"),
    ("ACCA", "Acer campestre", "field maple"),
    ("FREX", "Fraxinus excelsior", "ash"),
    ("TICO", "Tilia cordata", "small-leaved lime"),
    ("TIPL", "Tilia platyphyllos", "large-leaved lime"),
    ("ULGL", "Ulmus glabra", "wych elm"),
    ("POTR", "Populus tremula", "aspen"),
    ("PONI", "Populus nigra", "black poplar"),
    ("SAAL", "Salix alba", "white willow"),
    ("SACA", "Salix caprea", "goat willow"),
    ("SOAU", "Sorbus aucuparia", "rowan"),
    ("SOAR", "Sorbus aria", "whitebeam"),
    ("SOTO", "Sorbus torminalis", "wild service tree"),
    ("PRAV", "Prunus avium", "wild cherry"),
    ("MASY", "Malus sylvestris", "crab apple"),
    ("PYPY", "Pyrus pyraster", "wild pear"),
    ("ROPS", "Robinia pseudoacacia", "black locust"),
    ("AEHI", "Aesculus hippocastanum", "horse chestnut"),
    ("JURE", "Juglans regia", "walnut"),
]

CONIFERS = "ABAL PCAB LADE PSME PISY PINI PICE PIMU TABA JUCO"
CONE_BEARERS = "ABAL PCAB LADE PSME PISY PINI PICE PIMU"
PINES = "PISY PINI PICE PIMU"
BROADLEAVES = " ".join(code for code, _, _ in TAXA if code not in CONIFERS.split())
OPPOSITE = "ACPS ACPL ACCA FREX AEHI"
COMPOUND = "SOAU FREX ROPS AEHI JURE"


def S(text, plus="", both="", unknown=""):
    """One character state: its text and the taxa that show it, vary for it, or are unknown."""
    return {"text": text, "plus": plus.split(), "both": both.split(), "unknown": unknown.split()}


def all_but(taxa, excluded):
    """The codes of `taxa` (a space-separated list) without those of `excluded`."""
    gone = set(excluded.split())
    return " ".join(code for code in taxa.split() if code not in gone)


# Index groups: (group caption, [(button caption, image reference or None, [states])]).
GROUPS = [
    ("Habit and bark", [
        ("Size and crown", None, [
            S("Tree usually over 20 m tall when mature",
              plus="ABAL PCAB LADE PSME PISY PINI FASY CABE QURO QUPE CASA BEPE ALGL ACPS ACPL "
                   "FREX TICO TIPL ULGL POTR PONI SAAL ROPS AEHI",
              both="PICE PRAV JURE SOTO ACCA PYPY"),
            S("Small tree or shrub, rarely over 15 m",
              plus="PIMU TABA JUCO COAV SACA SOAU SOAR MASY",
              both="PICE ACCA PYPY SOTO"),
            S("Often a shrub with several stems from the base",
              plus="PIMU JUCO COAV", both="TABA ACCA SACA"),
            S("Crown conical, with a straight central stem to the top",
              plus="ABAL PCAB LADE PSME", both="PISY PINI PICE"),
            S("Crown broad, domed or spreading",
              plus="FASY CABE QURO QUPE CASA ACPS ACPL ACCA FREX TICO TIPL ULGL PONI SAAL SOTO "
                   "MASY AEHI JURE",
              both="PISY PINI TABA POTR SACA SOAU SOAR PRAV ROPS"),
            S("Branch tips weeping", plus="BEPE", both="PCAB LADE SAAL"),
        ]),
        ("Leaf fall and origin", None, [
            S("Evergreen", plus=all_but(CONIFERS, "LADE")),
            S("Deciduous", plus=BROADLEAVES + " LADE"),
            S("Introduced and planted, not native to Central Europe",
              plus="PSME ROPS AEHI JURE", both="CASA PINI"),
        ]),
        ("Bark", "BARK", [
            S("Bark smooth and grey on mature trunks",
              plus="FASY CABE COAV SOAU POTR", both="ABAL ACPS FREX ULGL JURE SOAR SACA"),
            S("Bark white, peeling in papery bands, black and fissured at the base", plus="BEPE"),
            S("Bark deeply and coarsely furrowed",
              plus="LADE PSME PINI QURO QUPE CASA ROPS PONI SAAL",
              both="PISY BEPE ALGL ACCA FREX TICO TIPL ULGL JURE"),
            S("Bark orange-red and flaking in thin papery scales high on the trunk",
              plus="PISY"),
            S("Bark flaking in scales, plates or strips",
              plus="PCAB PISY TABA JUCO ACPS AEHI SOTO MASY PYPY",
              both="ABAL PINI PICE PIMU PRAV"),
            S("Bark shiny red-brown, peeling in horizontal bands, with rows of lenticels",
              plus="PRAV"),
            S("Trunk fluted, with muscle-like ridges", plus="CABE"),
            S("Young bark with resin blisters", plus="ABAL PSME"),
        ]),
    ]),
    ("Needles and cones", [
        ("Needle arrangement", "NEEDLES", [
            S("Needles single on the shoot", plus="ABAL PCAB PSME TABA", both="LADE"),
            S("Needles in bundles of two", plus="PISY PINI PIMU"),
            S("Needles in bundles of five", plus="PICE"),
            S("Needles in tufts of 20 to 40 on short side shoots", plus="LADE"),
            S("Needles in whorls of three, sharp and prickly", plus="JUCO"),
            S("Needles spreading in two flat rows on side shoots",
              plus="ABAL TABA", both="PSME"),
        ]),
        ("Needle form", None, [
            S("Needles flat, with two whitish bands beneath", plus="ABAL PSME"),
            S("Needles dark glossy green above, dull yellow-green beneath, no white bands",
              plus="TABA"),
            S("Needles four-angled, stiff and sharp-pointed", plus="PCAB"),
            S("Needle tip notched", plus="ABAL"),
            S("Needles leave a round flat scar when pulled off", plus="ABAL", both="PSME"),
            S("Needles seated on small peg-like woody bases", plus="PCAB"),
            S("Needles under 4 cm long",
              plus="ABAL PCAB LADE PSME TABA JUCO", both="PISY PIMU"),
            S("Needles over 8 cm long", plus="PINI", both="PICE"),
            S("Needles blue-green and twisted", plus="PISY"),
            S("Needles soft, turning gold and falling in autumn", plus="LADE"),
            S("Crushed needles smell of citrus or resin", plus="PSME JUCO", both="ABAL PISY"),
        ]),
        ("Cones", None, [
            S("Seeds in woody cones", plus=CONE_BEARERS),
            S("Cones standing upright on the branches",
              plus="ABAL LADE PICE", both="PIMU"),
            S("Cones hanging down", plus="PCAB PSME", both="PISY"),
            S("Cones breaking up on the tree, leaving a central spike", plus="ABAL"),
            S("Cones with three-pointed bracts sticking out between the scales", plus="PSME"),
            S("Cones over 10 cm long", plus="ABAL PCAB"),
            S("Cones under 5 cm long", plus="LADE", both="PISY PIMU"),
            S("Cones falling unopened, with large edible seeds", plus="PICE"),
        ]),
        ("Fleshy cones", None, [
            S("Seed in a red fleshy cup (aril)", plus="TABA"),
            S("Blue-black berry-like cones with a waxy bloom", plus="JUCO"),
        ]),
    ]),
    ("Leaves", [
        ("Leaf type", "LEAVES", [
            S("Leaves needle-like", plus=CONIFERS),
            S("Leaves broad and flat", plus=BROADLEAVES),
            S("Leaves opposite", plus=OPPOSITE),
            S("Leaves single, alternate or spirally arranged",
              plus=all_but(BROADLEAVES, OPPOSITE) + " ABAL PCAB PSME TABA", both="LADE"),
            S("Leaves simple (one blade, not divided into leaflets)",
              plus=all_but(BROADLEAVES, COMPOUND) + " " + CONIFERS),
            S("Leaves pinnate, with leaflets in two rows", plus="SOAU FREX ROPS JURE"),
            S("Leaves palmate, with 5 to 7 leaflets from one point", plus="AEHI"),
        ]),
        ("Leaf shape", None, [
            S("Broad leaf blade or leaflet usually over 10 cm long",
              plus="CASA AEHI",
              both="JURE ULGL TIPL ACPS ACPL QURO QUPE SACA SOAR PRAV"),
            S("Leaf blade narrow, at least four times as long as wide", plus="SAAL"),
            S("Leaf blade nearly round", plus="POTR ALGL COAV"),
            S("Leaf blade triangular or diamond-shaped", plus="BEPE PONI"),
            S("Leaf tip rounded or notched, not pointed", plus="ALGL"),
            S("Leaf blade heart-shaped at the base",
              plus="TICO TIPL COAV ACPS ACPL", both="POTR CABE ACCA"),
            S("Leaf base clearly unequal, one side longer", plus="ULGL", both="TICO TIPL"),
            S("Many straight parallel side veins", plus="FASY CABE CASA ULGL SOAR",
              both="ALGL"),
        ]),
        ("Lobes", None, [
            S("Leaf blade lobed", plus="QURO QUPE ACPS ACPL ACCA SOTO", both="SOAR"),
            S("Lobes spread like the fingers of a hand", plus="ACPS ACPL ACCA"),
            S("Lobes rounded, along the midrib", plus="QURO QUPE"),
            S("Lobes ending in a few long, fine, drawn-out points", plus="ACPL"),
            S("Lobes pointed and finely toothed, the lowest pair spreading", plus="SOTO"),
        ]),
        ("Leaf margin", None, [
            S("Leaf margin entire, without teeth",
              plus="FASY QURO QUPE ACCA ROPS JURE", both="ACPL SACA"),
            S("Leaf margin finely and regularly toothed",
              plus="SAAL MASY PYPY TICO TIPL FREX SOAU PONI",
              both="ALGL PRAV SACA SOTO"),
            S("Leaf margin doubly toothed", plus="BEPE CABE ULGL COAV SOAR AEHI",
              both="ALGL PRAV"),
            S("Leaf margin with large spine-tipped teeth", plus="CASA"),
            S("Leaf margin with coarse wavy teeth", plus="POTR"),
            S("Leaf margin fringed with silky hairs when young", plus="FASY"),
        ]),
        ("Leaf stalk", None, [
            S("Leaf stalk flattened sideways, so that the leaf trembles", plus="POTR PONI"),
            S("Leaf stalk with milky sap when broken", plus="ACPL ACCA"),
            S("Leaf stalk with one or two red glands near the blade", plus="PRAV"),
            S("Leaf stalk under 1 cm, with ear-like lobes at the blade base", plus="QURO"),
            S("Leaf stalk over 1 cm long",
              plus="QUPE ACPS ACPL ACCA TICO TIPL POTR PONI BEPE ALGL CASA SOAR SOTO PRAV "
                   "MASY PYPY AEHI FREX SOAU ROPS JURE",
              both="COAV CABE SACA FASY"),
            S("Leaflets 11 or more on one leaf", plus="SOAU", both="FREX ROPS"),
            S("Leaflets with an entire margin", plus="ROPS JURE"),
        ]),
        ("Leaf surface", None, [
            S("Leaf underside white or grey with dense hairs", plus="SAAL SACA SOAR"),
            S("Leaf underside softly hairy all over",
              plus="TIPL SACA SOAR ULGL COAV SAAL",
              both="ACCA QUPE CASA SOTO CABE PRAV SOAU"),
            S("Rust-brown hair tufts in the vein angles beneath", plus="TICO"),
            S("Upper leaf surface rough, like sandpaper", plus="ULGL"),
            S("Young leaves sticky", plus="ALGL", both="BEPE"),
            S("Crushed leaves aromatic", plus="JURE"),
            S("Leaves falling while still green", plus="FREX ALGL"),
            S("Autumn leaves turning red", plus="SOAU PRAV SOTO", both="PYPY POTR ACPL"),
        ]),
    ]),
    ("Flowers", [
        ("Catkins", None, [
            S("Flowers in catkins",
              plus="BEPE ALGL COAV CABE QURO QUPE CASA POTR PONI SAAL SACA JURE",
              both="FASY"),
            S("Male catkins yellow, long and hanging in late winter", plus="COAV",
              both="ALGL"),
            S("Female flowers tiny, red, bud-like", plus="COAV"),
        ]),
        ("Petals and clusters", None, [
            S("Flowers with five white or pink petals, in spring",
              plus="PRAV MASY PYPY SOAU SOAR SOTO"),
            S("Flowers in flat-topped clusters", plus="SOAU SOAR SOTO"),
            S("Flowers in upright candle-like spikes", plus="AEHI"),
            S("Flowers white, pea-like, in hanging fragrant clusters", plus="ROPS"),
            S("Flowers yellowish, fragrant, in midsummer, hanging from a wing-like bract",
              plus="TICO TIPL"),
            S("Flowers small, yellow-green, in clusters", plus="ACPS ACPL ACCA"),
            S("Flowers purplish, without petals, in dense tufts", plus="FREX ULGL"),
        ]),
        ("Timing and sexes", None, [
            S("Flowers appearing before the leaves",
              plus="COAV ALGL POTR SACA ULGL FREX", both="PONI ACPL PRAV"),
            S("Male and female flowers on separate trees",
              plus="TABA JUCO POTR PONI SAAL SACA", both="FREX"),
        ]),
    ]),
    ("Fruits", [
        ("Nuts and acorns", "FRUITS", [
            S("Fruit an acorn in a scaly cup", plus="QURO QUPE"),
            S("Acorns on a long stalk of 2 to 8 cm", plus="QURO"),
            S("Fruit enclosed in a prickly husk", plus="CASA FASY AEHI"),
            S("Fruit a three-sided nut (beechnut)", plus="FASY"),
            S("Fruit a shiny brown seed with a pale scar (conker)", plus="AEHI"),
            S("Fruit a hard nut in a ragged leafy husk", plus="COAV"),
            S("Fruit a walnut in a green fleshy husk", plus="JURE"),
        ]),
        ("Winged fruits", None, [
            S("Fruits winged, in pairs (maple keys)", plus="ACPS ACPL ACCA"),
            S("Wings of a pair spread in a straight line", plus="ACCA", both="ACPL"),
            S("Wings of a pair at a right or narrow angle", plus="ACPS"),
            S("Fruit a single winged key, hanging in bunches", plus="FREX"),
            S("Fruit a flat nut in the middle of a round papery wing", plus="ULGL"),
            S("Fruits hanging from a leafy bract", plus="TICO TIPL CABE"),
            S("Bract of the fruit three-lobed", plus="CABE"),
            S("Fruits ribbed and downy, hard to crush", plus="TIPL"),
        ]),
        ("Fleshy fruits", None, [
            S("Fruit a cherry with a stone", plus="PRAV"),
            S("Fruit a pome, apple-like with a core", plus="MASY PYPY SOAU SOAR SOTO"),
            S("Fruits scarlet or orange-red, about 1 cm, in dense clusters",
              plus="SOAU SOAR"),
            S("Fruits brown and speckled, like tiny pears", plus="SOTO"),
            S("Fruit flesh gritty", plus="PYPY", both="SOTO"),
            S("Fruit a small sour apple, 2 to 4 cm", plus="MASY"),
        ]),
        ("Pods and capsules", None, [
            S("Fruit a flat brown pod", plus="ROPS"),
            S("Fruit a capsule releasing seeds with white cottony hairs",
              plus="POTR PONI SAAL SACA"),
            S("Small woody cone-like fruits staying on over winter", plus="ALGL"),
            S("Fruiting catkins breaking up into tiny winged nutlets", plus="BEPE",
              unknown="ALGL"),
        ]),
    ]),
    ("Twigs and buds", [
        ("Buds", None, [
            S("Buds over 1.5 cm, slender and sharp-pointed", plus="FASY"),
            S("Buds spindle-shaped, shiny brown, at the tips of the shoots", plus="PSME",
              both="FASY"),
            S("Buds black and velvety", plus="FREX"),
            S("Buds large, sticky, red-brown", plus="AEHI"),
            S("Buds on short stalks, purplish", plus="ALGL"),
            S("Buds covered by a single cap-like scale", plus="SAAL SACA"),
            S("Buds green, with dark-edged scales", plus="ACPS"),
        ]),
        ("Twigs", None, [
            S("Twig pith divided into chambers (cut lengthwise)", plus="JURE"),
            S("Paired spines at the leaf bases", plus="ROPS"),
            S("Some side shoots ending in thorns", plus="PYPY", both="MASY"),
            S("Twigs often with corky ridges", plus="ACCA"),
            S("Young twigs hairy",
              plus="COAV TIPL ULGL SOAR SACA ACCA ABAL PICE",
              both="SOAU SAAL MASY POTR FASY CABE SOTO PSME PCAB"),
            S("Young twigs with white warty resin glands", plus="BEPE"),
        ]),
    ]),
]

# Buttons that gather states of several buttons: (group caption, button caption, image,
# [button captions whose states they list]).
GATHERING_BUTTONS = [
    ("Habit and bark", "First look", None,
     ["Leaf fall and origin", "Leaf type"]),
    ("Fruits", "All fruits and cones", None,
     ["Cones", "Fleshy cones", "Nuts and acorns", "Winged fruits", "Fleshy fruits",
      "Pods and capsules"]),
]

# Notes in our own words, by taxon code.
NOTES = {
    "ABAL": "The silver fir is the tallest native tree of the Central European mountains and "
            "can pass 50 m. It needs moist, shaded sites and grows well under beech. Its cones "
            "stand upright and break up on the tree, so whole fir cones on the ground are "
            "nearly always spruce cones.",
    "PCAB": "Norway spruce is the commonest forest tree of Central Europe, native in the "
            "mountains and planted widely in the lowlands. The hanging cones fall whole. The "
            "shallow roots make it prone to windthrow and bark beetle attack in dry summers.",
    "LADE": "European larch is the only native conifer that sheds all its needles in "
            "autumn, after they turn gold. It is a pioneer of the Alps up to the tree line and "
            "a valued timber tree with durable, resinous heartwood.",
    "PSME": "Douglas fir comes from western North America and is widely planted for timber. "
            "The cones hang down and have three-pointed bracts sticking out between the "
            "scales, like the hind legs and tail of a mouse hiding in the cone.",
    "PISY": "Scots pine grows on poor sandy soils and bogs where few other trees thrive. "
            "The upper trunk and branches have thin, orange-red, flaking bark that shines in "
            "low sunlight.",
    "PINI": "Austrian pine is native in the eastern Alps and the Balkans and has been planted "
            "on dry limestone slopes. Its long, stiff needles stand in pairs; the bark is dark "
            "grey and deeply furrowed.",
    "PICE": "The Swiss stone pine grows near the tree line of the Alps and the Carpathians. "
            "Its cones never open: nutcrackers break them, eat the seeds and hide many in the "
            "ground, where some sprout.",
    "TABA": "The yew is poisonous in all parts except the red, fleshy cup around the seed. It "
            "grows slowly, tolerates deep shade and can live for well over a thousand years.",
    "JUCO": "Common juniper is a shrub of heaths and rough pastures, where grazing animals "
            "avoid its prickly needles. The berry-like cones take two or three years to "
            "ripen and flavour gin and game dishes.",
    "FASY": "Beech is the natural dominant tree of most Central European lowland and "
            "mountain forests. Its dense shade suppresses most other trees. The young leaves "
            "have a fringe of silky hairs.",
    "CABE": "Hornbeam has a fluted trunk and very hard, pale wood once used for cogs and "
            "butchers' blocks. It is often clipped into hedges, which keep their dead leaves "
            "through the winter.",
    "QURO": "The pedunculate oak carries its acorns on long stalks while its leaves have "
            "hardly any stalk; in the sessile oak it is the other way round. Oaks support "
            "more kinds of insects than any other native tree. Carl von Linn\u00e9 gave "
            "it its scientific name in 1753.",
    "QUPE": "The sessile oak prefers drier, more acid soils and hillsides than the "
            "pedunculate oak. Its acorns sit directly on the twig, and its leaves taper evenly "
            "into a stalk of one to three centimetres. The two oaks hybridise freely.",
    "CASA": "Sweet chestnut came north of the Alps with the Romans and is now naturalised "
            "in warm districts. Its long, toothed leaves and spiralling bark furrows are "
            "distinctive; the nuts ripen in very prickly husks.",
    "BEPE": "Silver birch is a fast-growing pioneer of heaths, clearings and waste ground. "
            "The white bark peels in papery bands, and the thin twigs hang down at the tips.",
    "ALGL": "Black alder lines rivers and wet woods. Nodules on its roots fix nitrogen from "
            "the air. The small woody cone-like fruits stay on the tree through the winter "
            "and are easy to spot.",
    "ACPS": "The sycamore has large five-lobed leaves without milky sap and pairs of winged "
            "fruits set at a narrow angle. It often seeds itself freely around towns.",
    "ACPL": "Norway maple has lobes with long, fine points and milky sap in the leaf stalk. "
            "Its yellow-green flowers open before the leaves and brighten the bare crowns in "
            "April.",
    "FREX": "Ash has pinnate leaves and black buds. Since the 1990s many ash trees have died "
            "from ash dieback, a fungal disease introduced from eastern Asia.",
    "TICO": "The small-leaved lime is told from the large-leaved lime by the rust-brown hair "
            "tufts in the vein angles beneath the leaf and by its thin-shelled fruits. Bees "
            "visit the fragrant flowers in great numbers.",
    "TIPL": "Large-leaved lime flowers about two weeks before the small-leaved lime. Its "
            "leaves are softly hairy beneath, and its ribbed fruits are hard to crush between "
            "the fingers.",
    "ULGL": "Wych elm has large, rough leaves with a very unequal base. Like other elms it "
            "has suffered badly from Dutch elm disease.",
    "POTR": "Aspen leaves tremble in the slightest breeze because their stalks are "
            "flattened sideways. The tree spreads by suckers from its roots and forms clones "
            "of many stems.",
    "SAAL": "White willow grows along rivers; the silvery hairs on its narrow leaves make the "
            "whole crown look grey from a distance. Pollarded willows are a classic sight of "
            "wet meadows.",
    "SACA": "Goat willow flowers early in spring, and its catkins are a vital first food "
            "for bees. Unlike most willows it grows on dry ground too.",
    "SOAU": "Rowan carries scarlet fruits loved by thrushes. It grows from lowland heaths to "
            "high in the mountains; the name mountain ash refers to its ash-like leaves.",
    "SOTO": "The wild service tree is uncommon and scattered in warm oak woods. Its leaves "
            "look like a maple's but are alternate, and its brown speckled fruits become sweet "
            "only after frost or when overripe.",
    "PRAV": "Wild cherry flowers white just as the leaves open. The shiny red-brown bark "
            "peels in horizontal bands, and the wood is prized by furniture makers.",
    "ROPS": "Black locust comes from eastern North America. It fixes nitrogen, spreads "
            "aggressively on dry, sandy ground and changes the plant life beneath it. The bark "
            "and seeds are poisonous.",
    "AEHI": "The horse chestnut is native to the mountains of the Balkans and was planted "
            "throughout Europe in parks and avenues. Children collect its shiny seeds, the "
            "conkers, which are not edible.",
    "JURE": "The walnut has been cultivated in Europe since antiquity. Its crushed leaves "
            "smell strongly, and a cut twig shows the pith divided into chambers.",
}

# Taxa drawn as JPEG pictures, and the one picture series in GIF (numbered from 01).
PICTURED = ["ABAL", "PCAB", "PISY", "TABA", "FASY", "QURO", "BEPE", "ACPS", "TICO", "AEHI"]
GIF_SERIES = "QURO"
