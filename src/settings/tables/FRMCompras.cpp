/*
 * Describes five table families as plain data and leaves the editing to EditorTablas, which gets
 * them in the constructor. In each family the key parts name the controls that make up the code,
 * and the other fields say where their value sits in the stored text, counted from 1. Hooks cover
 * what the data cannot say: filling combos, setting today's date, and turning the key of a rate
 * into its list form and back. The rates take their currencies from family 77, which the Monedas
 * tab edits.
 */
#include "FRMCompras.h"

#include "ArchivoUsuarios.h"
#include "ComboMultiColumna.h"
#include "FormatoFecha.h"
#include "FuncionTablas.h"
#include "RutinasGeneralesControles.h"
#include "TablasCombos.h"

#include <QLineEdit>

using namespace TablasCodificadas;

namespace {

// A family of a code and one description (sectors, departments, currencies).
Familia codigoYDescripcion(const QString &titulo, const QString &familia, const QString &codigo,
                           const QString &descripcion, int anchoCodigo, int anchoDescripcion)
{
    Familia f;
    f.titulo = titulo;
    f.familia = familia;
    f.anchoCodigo = anchoCodigo;
    // The key part carries the same name as the first field below, which has no position of its
    // own: the code is stored in the key, not in the text.
    f.clave = {{codigo, Normalizacion::ComoSeEscribe, anchoCodigo}};
    f.campos = {
        {.nombre = codigo, .etiqueta = QStringLiteral("Código")},
        {.nombre = descripcion,
         .etiqueta = QStringLiteral("Descripción"),
         .posicion = 1,
         .ancho = anchoDescripcion,
         .ranura = {'A', 1}},
    };
    return f;
}

Familia compradores()
{
    Familia f;
    f.titulo = QStringLiteral("Compradores");
    f.familia = QStringLiteral("81");
    f.anchoCodigo = 8;
    f.clave = {{QStringLiteral("COMUsuario"), Normalizacion::ComoSeEscribe, 8}};
    // The name takes positions 1 to 30 of the text and the two marks follow directly at 31 and 32,
    // so widening the name would run into them.
    f.campos = {
        {.nombre = QStringLiteral("COMUsuario"),
         .etiqueta = QStringLiteral("Código"),
         .control = Control::Combo,
         .empaque = Empaque::Ninguno,
         .valorPrimero = true},
        {.nombre = QStringLiteral("TXTNombre"),
         .etiqueta = QStringLiteral("Nombre"),
         .posicion = 1,
         .ancho = 30,
         .ranura = {'A', 1}},
        {.nombre = QStringLiteral("CHKArticulos"),
         .etiqueta = QStringLiteral("Habilitado para comprar todos los artículos"),
         .control = Control::Casilla,
         .empaque = Empaque::Casilla,
         .posicion = 31,
         .ancho = 1,
         .ranura = {'A', 2}},
        {.nombre = QStringLiteral("CHKPrUltCpra"),
         .etiqueta = QStringLiteral("Sugerir Precio de Ultima Compra"),
         .control = Control::Casilla,
         .empaque = Empaque::Casilla,
         .posicion = 32,
         .ancho = 1,
         .ranura = {'A', 3}},
    };
    // The users of the file, SUPER too, then the buyer that stands for any user. They go in as
    // the combo's own items, so that the name chosen is its value and the entry's key.
    f.alCargar = [](EditorTablas &e) {
        const QString nombre = QStringLiteral("COMUsuario");
        auto *combo = e.Control<ComboMultiColumna>(nombre);
        RutinasGenerales::CargoComboUsuarios(combo, true, false, false, false);
        QStringList usuarios;
        for (int i = 0; i < combo->count(); ++i)
            usuarios << combo->itemText(i);
        // GENERICO has eight letters, the full width of the key.
        e.LlenoElementos(nombre, usuarios << QStringLiteral("GENERICO"));
    };
    return f;
}

Familia cotizaciones()
{
    const QString hint = QStringLiteral("Si la moneda es local, ingresar 0 como coeficiente ");
    Familia f;
    f.titulo = QStringLiteral("Cotizaciones Monedas");
    f.familia = QStringLiteral("84");
    f.anchoCodigo = 9;
    // One character of currency and eight of date make the 9 of the key; the list needs 11 because
    // it shows the date in ten characters.
    f.anchoCodigoEnLista = 11;
    f.clave = {{QStringLiteral("COMMoneda"), Normalizacion::ComoSeEscribe, 1},
               {QStringLiteral("TXTFecha"), Normalizacion::ComoSeEscribe, 8}};
    f.campos = {
        {.nombre = QStringLiteral("COMMoneda"),
         .etiqueta = QStringLiteral("Moneda"),
         .control = Control::Combo,
         .empaque = Empaque::Ninguno,
         .valorPrimero = true,
         .conserva = true},
        {.nombre = QStringLiteral("TXTFecha"),
         .etiqueta = QStringLiteral("Fecha "),
         .control = Control::Fecha,
         .empaque = Empaque::Ninguno},
        {.nombre = QStringLiteral("TXTCotizacion"),
         .etiqueta = QStringLiteral("Coeficiente 1 para convertir a ME"),
         .control = Control::Numero,
         .empaque = Empaque::Numero,
         .posicion = 1,
         .ancho = 10,
         .ranura = {'N', 1},
         .decimales = 4},
        {.nombre = QStringLiteral("TXTCotizacion2"),
         .etiqueta = QStringLiteral("Coeficiente 2 para convertir a ME"),
         .control = Control::Numero,
         .empaque = Empaque::Numero,
         .posicion = 12,
         .ancho = 10,
         .ranura = {'N', 2},
         .decimales = 4},
    };
    // Position 11 is a blank between the first rate, at 1 to 10, and the second, at 12 to 21.
    f.blancos = {{0, 11, 1}};
    // The key holds the date year first; the list shows it as the user reads it.
    f.codigoEnLista = [](const QString &codigo) -> QString {
        const QDate d =
            FuncionTablas::FechaDeTexto(codigo.mid(1, 8), FuncionTablas::OrdenFecha::AnioPrimero);
        // A date that cannot be read is shown as stored, padded from 8 to 10 characters so that
        // what follows in the line stays aligned.
        return codigo.left(1) +
               (d.isValid() ? FormatoFecha::Texto(d) : codigo.mid(1, 8).leftJustified(10));
    };
    // Has to undo codigoEnLista: the first character is the currency and the next ten are the
    // date, read with the same pattern that wrote it.
    f.codigoDeLista = [](const QString &linea) -> QString {
        const QDate d = QDate::fromString(linea.mid(1, 10), FormatoFecha::Patron());
        return linea.left(1) + FuncionTablas::TextoFecha(d, FuncionTablas::OrdenFecha::AnioPrimero);
    };
    // hint is captured by value because the hook runs after this function has returned.
    f.alCargar = [hint](EditorTablas &e) {
        for (const QString &n : {QStringLiteral("TXTCotizacion"), QStringLiteral("TXTCotizacion2")})
            e.Control(n)->setToolTip(hint);
    };
    f.alEntrar = [](EditorTablas &e) {
        // The widths 1 and 20 are those the Monedas family gives to its code and description.
        RutinasDorsel::CargoComboTablas(*e.Control<ComboMultiColumna>(QStringLiteral("COMMoneda")),
                                        QStringLiteral("77"), 1, 20, {});
    };
    f.alLimpiar = [](EditorTablas &e) {
        e.PongoValor(QStringLiteral("TXTFecha"), ValorFecha(QDate::currentDate()));
    };
    return f;
}

} // namespace

std::vector<Familia> FRMCompras::Familias()
{
    // The one-character code of Monedas is also the first part of the key in Cotizaciones Monedas;
    // changing its width means changing that key, its list form and the combo's load too.
    return {codigoYDescripcion(QStringLiteral("Sectores"), QStringLiteral("75"),
                               QStringLiteral("TXTCodigoSector"), QStringLiteral("TXTDescSector"),
                               5, 30),
            codigoYDescripcion(QStringLiteral("Departamentos"), QStringLiteral("78"),
                               QStringLiteral("TXTCodigoDep"), QStringLiteral("TXTDescDep"), 5, 30),
            compradores(),
            codigoYDescripcion(QStringLiteral("Monedas"), QStringLiteral("77"),
                               QStringLiteral("TXTCodMoneda"), QStringLiteral("TXTNombreMoneda"), 1,
                               20),
            cotizaciones()};
}

// Familias is static, so it can be called here before the base object exists.
FRMCompras::FRMCompras(QWidget *parent)
    : EditorTablas(QStringLiteral("Compras"), QStringLiteral("TC"), Familias(),
                   QStringLiteral("LSTDatos"), parent)
{
}
