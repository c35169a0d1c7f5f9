/*
 * Describes the master tables of the article window as data, one Familia for each tab, and hands
 * them to the shared EditorTablas shell. Small builders make the common fields and the
 * code-and-name families; the families with more to store start from these and add fields, each
 * with its place in the stored text. What a description cannot express is attached as callbacks
 * run by the shell at load, clear, save and delete. The country is read once, when the window is
 * built, and the callbacks that depend on it keep their own copy.
 */
#include "FRMArticulosTabla.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FRMContrasenia.h"
#include "NumerosYParametros.h"
#include "RestriccionesUsuarios.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QLabel>

using namespace TablasCodificadas;

namespace {

// Items for the first unit combo of the presentations. The code comes before the caption, the
// reverse of the "Local;L" options of the price lists, which is why the combos that use these
// items set valorPrimero. The codes are not consecutive (37 is followed by 41), so a row number
// cannot stand in for a code.
const QStringList kUnidades1361 = {QStringLiteral("01;KILOGRAMO"),
                                   QStringLiteral("02;METROS"),
                                   QStringLiteral("03;METRO CUADRADO"),
                                   QStringLiteral("04;METRO CUBICO"),
                                   QStringLiteral("05;LITROS"),
                                   QStringLiteral("06;1000 KILOWATT HORA"),
                                   QStringLiteral("07;UNIDAD"),
                                   QStringLiteral("08;PAR"),
                                   QStringLiteral("09;DOCENA"),
                                   QStringLiteral("10;QUILATE"),
                                   QStringLiteral("11;MILLAR"),
                                   QStringLiteral("12;MEGA-U.INT.ACT.ANTIB"),
                                   QStringLiteral("13;UNIDAD INT.ACT.INMUNG"),
                                   QStringLiteral("14;GRAMO"),
                                   QStringLiteral("15;MILIMETRO"),
                                   QStringLiteral("16;MILIMETRO CUBICO"),
                                   QStringLiteral("17;KILOMETRO"),
                                   QStringLiteral("18;HECTOLITRO"),
                                   QStringLiteral("19;MEGA U.INT.ACT.INMUNG."),
                                   QStringLiteral("20;CENTIMETRO"),
                                   QStringLiteral("21;KILOGRAMO ACTIVO"),
                                   QStringLiteral("22;GRAMO ACTIVO"),
                                   QStringLiteral("23;GRAMO BASE"),
                                   QStringLiteral("24;UIACTHOR"),
                                   QStringLiteral("25;JUEGO O PAQUETE MAZO DE NAIPES"),
                                   QStringLiteral("26;MUIACTHOR"),
                                   QStringLiteral("27;CENTIMETRO CUBICO"),
                                   QStringLiteral("28;UIACTANT"),
                                   QStringLiteral("29;TONELADA"),
                                   QStringLiteral("30;DECAMETRO CUBICO"),
                                   QStringLiteral("31;HECTOMETRO CUBICO"),
                                   QStringLiteral("32;KILOMETRO CUBICO"),
                                   QStringLiteral("33;MICROGRAMO"),
                                   QStringLiteral("34;NANOGRAMO"),
                                   QStringLiteral("35;PICOGRAMO"),
                                   QStringLiteral("36;MUIACTANT"),
                                   QStringLiteral("37;UIACTIG"),
                                   QStringLiteral("41;MILIGRAMO"),
                                   QStringLiteral("47;MILILITRO"),
                                   QStringLiteral("48;CURIE"),
                                   QStringLiteral("49;MILICURIE"),
                                   QStringLiteral("50;MICROCURIE"),
                                   QStringLiteral("51;U.INTER.ACT.HOR."),
                                   QStringLiteral("52;MEGA U.INTER.ACT.HOR."),
                                   QStringLiteral("53;KILOGRAMO BASE"),
                                   QStringLiteral("54;GRUESA"),
                                   QStringLiteral("55;MUIACTIG"),
                                   QStringLiteral("61;KILOGRAMO BRUTO"),
                                   QStringLiteral("62;PACK"),
                                   QStringLiteral("63;HORMA"),
                                   QStringLiteral("98;OTRAS UNIDADES"),
                                   QStringLiteral("99;BONIFICACION")};

// Kept apart from the list above because the same code can name another unit: 62 is PACK there and
// uiactant here, and 98 and 99 have their captions exchanged. A code chosen from one list must
// therefore never be looked up in the other.
const QStringList kUnidadesExportacion = {QStringLiteral("01;kilogramos"),
                                          QStringLiteral("02;metros"),
                                          QStringLiteral("03;metros cuadrados"),
                                          QStringLiteral("04;metros cúbicos"),
                                          QStringLiteral("05;litros"),
                                          QStringLiteral("06;1000 kwh"),
                                          QStringLiteral("07;unidades"),
                                          QStringLiteral("08;pares"),
                                          QStringLiteral("09;docenas"),
                                          QStringLiteral("10;quilates"),
                                          QStringLiteral("11;millares"),
                                          QStringLiteral("14;gramos"),
                                          QStringLiteral("15;milimetros"),
                                          QStringLiteral("16;mm cúbicos"),
                                          QStringLiteral("17;kilómetros"),
                                          QStringLiteral("18;hectolitros"),
                                          QStringLiteral("20;centímetros"),
                                          QStringLiteral("25;jgo.pqt.mazo naipes"),
                                          QStringLiteral("27;cm cúbicos"),
                                          QStringLiteral("29;toneladas"),
                                          QStringLiteral("30;dam cúbicos"),
                                          QStringLiteral("31;hm cúbicos"),
                                          QStringLiteral("32;km cúbicos"),
                                          QStringLiteral("33;microgramos"),
                                          QStringLiteral("34;nanogramos"),
                                          QStringLiteral("35;picogramos"),
                                          QStringLiteral("41;miligramos"),
                                          QStringLiteral("47;mililitros"),
                                          QStringLiteral("48;curie"),
                                          QStringLiteral("49;milicurie"),
                                          QStringLiteral("50;microcurie"),
                                          QStringLiteral("51;uiacthor"),
                                          QStringLiteral("52;muiacthor"),
                                          QStringLiteral("53;kg base"),
                                          QStringLiteral("54;gruesa"),
                                          QStringLiteral("61;kg bruto"),
                                          QStringLiteral("62;uiactant"),
                                          QStringLiteral("63;muiactant"),
                                          QStringLiteral("64;uiactig"),
                                          QStringLiteral("65;muiactig"),
                                          QStringLiteral("66;kg activo"),
                                          QStringLiteral("67;gramo activo"),
                                          QStringLiteral("68;gramo base"),
                                          QStringLiteral("96;packs"),
                                          QStringLiteral("97;hormas"),
                                          QStringLiteral("98;bonificación"),
                                          QStringLiteral("99;otras unidades")};

// The key field of a family. It is given no position or width of its own, since the key's width is
// stated in the family's clave, which refers to this field by the same name; a renamed field has
// to be renamed in both places.
Campo codigo(const QString &nombre, bool requerido = true)
{
    return {.nombre = nombre, .etiqueta = QStringLiteral("Código"), .requerido = requerido};
}

// A text field at a place in the entry's stored text. Positions count from 1, so a 20-character
// name at 1 fills 1 to 20 and the next field can begin at 21. An alfa of 0 marks a field without a
// slot, which the caller has to clear afterwards, as the deposits do.
Campo texto(const QString &nombre, const QString &etiqueta, int posicion, int ancho, int alfa)
{
    // Designated initializers must follow the order in which Campo declares its members, so a new
    // one has to be inserted at its proper place and not simply at the end.
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .posicion = posicion,
            .ancho = ancho,
            .ranura = {'A', alfa}};
}

// A check box stored in a single character. The empaque decides which character means ticked, so
// boxes that look the same on screen can be stored with opposite senses.
Campo casilla(const QString &nombre, const QString &etiqueta, Empaque empaque, int posicion,
              int alfa)
{
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .control = Control::Casilla,
            .empaque = empaque,
            .posicion = posicion,
            .ancho = 1,
            .ranura = {'A', alfa}};
}

// Base of every family here except the sizes: a single key field, as wide as the whole code, and a
// description at position 1 in slot A1. Callers add to the returned value, so the code and the
// description stay the first two fields.
Familia codigoYNombre(const QString &titulo, const QString &familia, const QString &nombreCodigo,
                      const QString &nombre, int anchoCodigo, int anchoNombre)
{
    Familia f;
    f.titulo = titulo;
    f.familia = familia;
    f.anchoCodigo = anchoCodigo;
    // The control name ties the key to the field of the same name in campos. ComoSeEscribe applies
    // to all the families built here; the sizes use another normalization and so fill in their own
    // clave.
    f.clave = {{nombreCodigo, Normalizacion::ComoSeEscribe, anchoCodigo}};
    f.campos = {codigo(nombreCodigo),
                texto(nombre, QStringLiteral("Descripción"), 1, anchoNombre, 1)};
    return f;
}

// The description fills positions 1 to 20, the units per package 21 to 28, the serial-number mark
// 31, and the two unit codes 35 to 36 and 38 to 39. The order of the fields in campos is not the
// order of their positions.
Familia presentaciones(const QString &pais)
{
    Familia f = codigoYNombre(QStringLiteral("Presentaciones"), QStringLiteral("01"),
                              QStringLiteral("TXTCodPresentacion"),
                              QStringLiteral("TXTDescPresentacion"), 2, 20);
    // Builds the two unit combos, which differ in name, label and position and in that only item 0
    // is required. The number in the name, COMCodigoAFIP0 or COMCodigoAFIP1, is what the load
    // callback uses to find them again.
    const auto unidad = [](int item, const QString &etiqueta, int posicion) {
        return Campo{.nombre = QStringLiteral("COMCodigoAFIP%1").arg(item),
                     .etiqueta = etiqueta,
                     .control = Control::Combo,
                     .empaque = Empaque::TextoDerecha,
                     .posicion = posicion,
                     .ancho = 2,
                     .valorPrimero = true,
                     .requerido = item == 0,
                     .conserva = true};
    };
    f.campos.push_back(unidad(0, QStringLiteral("Presentación Según la A.F.I.P. RG 1361/02"), 35));
    f.campos.push_back(unidad(1, QStringLiteral("Presentación Según la A.F.I.P. Exportación"), 38));
    // Starts at "0" and not empty, so that a new presentation already has a value in this required
    // field.
    f.campos.push_back({.nombre = QStringLiteral("TXTBultos"),
                        .etiqueta = QStringLiteral("Unidades por bulto"),
                        .control = Control::Numero,
                        .empaque = Empaque::Numero,
                        .posicion = 21,
                        .ancho = 8,
                        .ranura = {'N', 1},
                        .requerido = true,
                        .inicial = QStringLiteral("0")});
    f.campos.push_back(casilla(QStringLiteral("CHKSerie"),
                               QStringLiteral("Números de Serie por Bultos"), Empaque::Casilla, 31,
                               2));
    // The lambda takes pais by value because it is stored in the family and runs after this
    // function has returned; a reference would dangle by then.
    f.alCargar = [pais](EditorTablas &e) {
        // A blank country, or one made only of spaces, counts as local. With any other value both
        // unit combos are hidden and emptied.
        const bool local = pais.trimmed().isEmpty();
        for (int item = 0; item < 2; ++item) {
            const QString nombre = QStringLiteral("COMCodigoAFIP%1").arg(item);
            e.MuestroCampo(nombre, local);
            e.LlenoElementos(nombre, local ? (item == 0 ? kUnidades1361 : kUnidadesExportacion)
                                           : QStringList());
            // Leaves the freshly filled combo with nothing chosen, so that the first unit, 01, is
            // not taken for the user's choice.
            if (local)
                e.Control<ComboMultiColumna>(nombre)->setCurrentIndex(-1);
        }
    };
    return f;
}

// A deposit saved for the first time is open to every user, or hidden from each until allowed.
void restrinjoDepositoNuevo(EditorTablas &e)
{
    const QString deposito = e.ValorDe(QStringLiteral("TXTCodDeposito")).texto;
    // Without restrictions of kind "D" nothing is asked and the deposit stays open to all. Once
    // they exist the default turns to false, and only a Yes followed by a true result from
    // FRMContrasenia makes it open again; a No, or a false from that form, leaves it hidden.
    bool todos = true;
    if (RutinasDorsel::ExistenRestricciones(QStringLiteral("D"))) {
        Encontrado = false;
        todos = false;
        if (Dialogos::MsgBox(QStringLiteral("Desea Habilitar este Depósito para TODOS los "
                                            "usuarios."),
                             Dialogos::Icono::Pregunta, QStringLiteral("Depósitos"),
                             Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si) {
            // ParametrosTexto is shared by the program and is not an argument of Muestro, so it
            // has to be set before the form is shown. The form's result replaces the Yes:
            // answering the question is not enough by itself.
            RutinasGenerales::ParametrosTexto[0] = QStringLiteral("A");
            todos = FRMContrasenia::Muestro(&e);
        }
    }
    RutinasDorsel::ActualizoRestriccionesUsuarios(todos ? QStringLiteral("B") : QStringLiteral("A"),
                                                  QStringLiteral("D"), deposito);
}

// The description takes positions 1 to 15, the five marks 21 to 25, and the address data 31 to
// 100, ending with the two characters of the province at 99. A field made wider would run into the
// next one: the address at 31 with 30 characters ends at 60, just before the locality at 61.
Familia depositos()
{
    Familia f =
        codigoYNombre(QStringLiteral("Depósitos"), QStringLiteral("15"),
                      QStringLiteral("TXTCodDeposito"), QStringLiteral("TXTDescDeposito"), 2, 15);
    // Stored inverted with respect to its caption, which is phrased as a negative; changing the
    // text to a positive one would also require another empaque.
    f.campos.push_back(casilla(QStringLiteral("CHKListaDeposito"),
                               QStringLiteral("No Incluir en listados Maestros de Artículos"),
                               Empaque::CasillaInvertida, 21, 2));
    const QStringList usos = {
        QStringLiteral("Movimientos"), QStringLiteral("Orden Compra y Recepción"),
        QStringLiteral("Control Producción"), QStringLiteral("Pedidos y Facturación")};
    // The index gives the control name, the position and the slot together: i = 3, "Pedidos y
    // Facturación", is CHKDepositosOpciones3 at position 25 in slot A6. Reordering usos would give
    // the marks already stored another meaning, so new uses can only go at the end, and position
    // 26 is the next one free.
    for (int i = 0; i < usos.size(); ++i) {
        // A blank character counts as yes here, so an entry with nothing stored at these positions
        // shows the deposit as available for the four uses.
        f.campos.push_back(casilla(QStringLiteral("CHKDepositosOpciones%1").arg(i), usos.at(i),
                                   Empaque::CasillaBlancoEsSi, 22 + i, 3 + i));
        f.campos.back().marco = QStringLiteral("Depósito disponible para las opciones de:");
    }
    f.campos.push_back(
        texto(QStringLiteral("TXTDireccion"), QStringLiteral("Dirección"), 31, 30, 0));
    f.campos.push_back(
        texto(QStringLiteral("TXTLocalidad"), QStringLiteral("Localidad"), 61, 30, 0));
    f.campos.push_back(
        texto(QStringLiteral("TXTCodPostal"), QStringLiteral("Código Postal"), 91, 8, 0));
    // As with the unit combos, the value is the first column, here a two-character code. Its items
    // are not listed in the description because they come from another table at load.
    f.campos.push_back({.nombre = QStringLiteral("COMProvincia"),
                        .etiqueta = QStringLiteral("Provincia"),
                        .control = Control::Combo,
                        .posicion = 99,
                        .ancho = 2,
                        .valorPrimero = true,
                        .limpioSinEleccion = true});
    // The three address texts were built by texto() with an alfa of 0, which leaves them with 'A'
    // and number 0. This resets them to an empty slot, and it has to run after the last field is
    // added. The loop variable is a reference, since a copy would leave the fields as they were.
    for (Campo &c : f.campos)
        if (c.ranura.numero == 0)
            c.ranura = {};
    f.alCargar = [](EditorTablas &e) {
        // EtiquetaJurisdiccion replaces the caption only when it holds more than spaces; otherwise
        // the label stays "Provincia".
        const QString palabra = EtiquetaJurisdiccion.trimmed();
        if (!palabra.isEmpty())
            e.Etiqueta(QStringLiteral("COMProvincia"))->setText(palabra);
        RutinasDorsel::CargoComboTablas(
            *e.Control<ComboMultiColumna>(QStringLiteral("COMProvincia")), QStringLiteral("03"), 2,
            20, {});
    };
    // Only a newly inserted deposit goes through the question; saving changes to an existing one
    // leaves its user restrictions alone.
    f.alGrabar = [](EditorTablas &e, bool insertada) {
        if (insertada)
            restrinjoDepositoNuevo(e);
    };
    // Makes the same "B" call as for a deposit open to all. The code comes from the values handed
    // to the callback and not from the screen, so it does not depend on what the fields show after
    // the deletion.
    f.alEliminar = [](EditorTablas &, const Valores &valores) {
        RutinasDorsel::ActualizoRestriccionesUsuarios(
            QStringLiteral("B"), QStringLiteral("D"),
            valores.value(QStringLiteral("TXTCodDeposito")).texto);
    };
    return f;
}

// One entry spans two stored rows, so this family does not start from codigoYNombre. The first row
// holds the description and the second the fifteen sizes.
Familia talles()
{
    Familia f;
    f.titulo = QStringLiteral("Talles");
    f.familia = QStringLiteral("19");
    // The 6 characters are the 5 the user types plus the suffix that tells the rows apart: " " for
    // the first row and "1" for the second. The key width and the suffixes have to keep adding up
    // to this number.
    f.anchoCodigo = 6;
    f.clave = {{QStringLiteral("TXTCodTalle"), Normalizacion::Espacios, 5}};
    f.sufijos = {QStringLiteral(" "), QStringLiteral("1")};
    f.todasLasFilas = true;
    f.campos = {codigo(QStringLiteral("TXTCodTalle")),
                texto(QStringLiteral("TXTDescTalle"), QStringLiteral("Descripción"), 1, 30, 1)};
    // Fifteen sizes of 4 characters fill the second row from 1 to 60: n = 0 starts at 1, n = 14 at
    // 57. Control names count from 0 and captions from 1, so TXTTalle0 is shown as "Talle 1". The
    // third value of the slot repeats the row number, as the slots A1 to A15 belong to row 1 and
    // A1 of the first row is the description.
    for (int n = 0; n < 15; ++n)
        f.campos.push_back({.nombre = QStringLiteral("TXTTalle%1").arg(n),
                            .etiqueta = QStringLiteral("Talle %1").arg(n + 1),
                            .empaque = Empaque::TextoDerecha,
                            .fila = 1,
                            .posicion = 4 * n + 1,
                            .ancho = 4,
                            .ranura = {'A', n + 1, 1}});
    return f;
}

// The description takes 1 to 15, the currency 17, the tax mark 19, and the validity dates 21 to 28
// and 31 to 38, in slots A1 to A5.
Familia listas(const QString &pais)
{
    Familia f = codigoYNombre(QStringLiteral("Listas"), QStringLiteral("20"),
                              QStringLiteral("TXTLPCod"), QStringLiteral("TXTLPDesc"), 2, 15);
    // A list's code is taken as typed: only an empty box lacks it.
    f.clave.front().blancoEsCodigo = true;
    f.tituloFechaInvalida = QStringLiteral("Control de Fecha");
    // These items put the caption first and the stored key second, so inicial names the key "L"
    // and not the caption "Local".
    f.campos.push_back({.nombre = QStringLiteral("OPTMonedaLista"),
                        .etiqueta = QStringLiteral("Moneda"),
                        .control = Control::Opciones,
                        .posicion = 17,
                        .ancho = 1,
                        .ranura = {'A', 2},
                        .elementos = {QStringLiteral("Local;L"), QStringLiteral("Extranjera;E")},
                        .inicial = QStringLiteral("L")});
    f.campos.push_back(casilla(QStringLiteral("CHKIncImpuesto"), QStringLiteral("Incluye Impuesto"),
                               Empaque::Casilla, 19, 3));
    // Both dates share the "Validez" frame and are stored with the day first in 8 characters, so
    // their stored texts cannot be compared as strings to tell which date is earlier.
    const auto fecha = [](const QString &nombre, const QString &etiqueta, int posicion, int alfa) {
        return Campo{.nombre = nombre,
                     .etiqueta = etiqueta,
                     .control = Control::Fecha,
                     .empaque = Empaque::FechaDiaPrimero,
                     .posicion = posicion,
                     .ancho = 8,
                     .ranura = {'A', alfa},
                     .marco = QStringLiteral("Validez")};
    };
    f.campos.push_back(fecha(QStringLiteral("TXTValidezDesde"), QStringLiteral("Desde"), 21, 4));
    f.campos.push_back(fecha(QStringLiteral("TXTValidezHasta"), QStringLiteral("Hasta"), 31, 5));
    // Country "B" disables the tax box and "Z" hides it. The comparison is exact, without the
    // trimming that the presentations apply, so a value with spaces around it matches neither.
    f.alCargar = [pais](EditorTablas &e) {
        QWidget *impuesto = e.Control(QStringLiteral("CHKIncImpuesto"));
        impuesto->setEnabled(pais != QLatin1String("B"));
        if (pais == QLatin1String("Z"))
            impuesto->hide();
    };
    // In that country every list's prices include the tax.
    f.alLimpiar = [pais](EditorTablas &e) {
        // Works together with the load callback: in "B" the box is disabled, so this is where a
        // new list gets its tick. In other countries clearing leaves it unticked, and the user may
        // then change it wherever it is shown.
        e.PongoValor(QStringLiteral("CHKIncImpuesto"),
                     TablasCodificadas::ValorMarca(pais == QLatin1String("B")));
    };
    return f;
}

// Nothing beyond code and name is stored: a code of 4 characters and a description of 30.
Familia destinaciones()
{
    Familia f =
        codigoYNombre(QStringLiteral("Destinaciones"), QStringLiteral("13"),
                      QStringLiteral("TXTCodDestinacion"), QStringLiteral("TXTDestinacion"), 4, 30);
    // As the price lists, a destination's code is taken as typed.
    f.clave.front().blancoEsCodigo = true;
    return f;
}

} // namespace

// The order of this list is the order of the tabs, and the shell finds a family by its index:
// presentations are tab 0, shown at load, and destinations tab 7. Code that selects a tab by
// number has to follow any change made here.
std::vector<Familia> FRMArticulosTabla::Familias(const QString &pais)
{
    return {presentaciones(pais),
            codigoYNombre(QStringLiteral("Origenes"), QStringLiteral("10"),
                          QStringLiteral("TXTCodOrigen"), QStringLiteral("TXTDescOrigen"), 2, 20),
            codigoYNombre(QStringLiteral("Marcas"), QStringLiteral("40"),
                          QStringLiteral("TXTCodMarca"), QStringLiteral("TXTDescMarca"), 3, 20),
            codigoYNombre(QStringLiteral("Rubros"), QStringLiteral("80"),
                          QStringLiteral("TXTCodRubro"), QStringLiteral("TXTDescRubro"), 12, 30),
            depositos(),
            talles(),
            listas(pais),
            destinaciones()};
}

// The base constructor runs the window load, so DatosGenerales.PAIS must already be set, and the
// load callbacks run before this class's own part is constructed; they receive an EditorTablas and
// must not rely on anything added here. Derechos keeps its default, AlCargar, so the rights of
// "TA" guard the buttons by positions 1 and 2, whichever tab is current.
FRMArticulosTabla::FRMArticulosTabla(QWidget *parent)
    : EditorTablas(QStringLiteral("Artículos"), QStringLiteral("TA"), Familias(DatosGenerales.PAIS),
                   QStringLiteral("LSTArticulos"), parent)
{
}
