/*
 * Turns rows of a workbook or TAB-separated file into stock movement items, following the column
 * choices in an Eleccion. ControloEleccion checks those choices, while Recuerdo and Recordada save
 * and restore them. NuevoSegunArchivo does the import: LeoFilas brings the rows in as texts, a
 * first pass converts their numbers, and a second looks up each article, fills an item and adds it
 * if it is accepted. Both passes use the same row index, and an unreadable number stops the import
 * before an item exists.
 */
#include "CargaAutomaticaMovimiento.h"

#include "ArchivoDelimitado.h"
#include "CargaMovimiento.h"
#include "ClsArticulo.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "LibroDeCalculo.h"
#include "Registro.h"

#include <QFile>

namespace CargaAutomaticaMovimiento {

namespace {

const QString kSeccionCarga = QStringLiteral("Art.Mov. Carga Automatica");
// Indexed by Campo, so the order must follow that enum. The texts are also the names under which
// the settings are saved, and changing one loses the choice already stored under it.
const char *const kNombresCarga[kCampos] = {
    "Articulo", "Deposito Entrada", "Deposito Salida", "Presentacion", "Valorizacion",
    "Origen",   "Aduana",           "Despacho",        "Partida",      "Precio M.L.",
    "Precio M.E.", "Bultos",        "Unidades"};
// Entry i belongs to field i + 1, as the article has no fixed value. The texts hold accents and
// are therefore read with fromUtf8.
const char *const kFaltaFijo[kFijos] = {"Depósito Inexistente.", "Depósito Inexistente.",
                                        "Presentación Inexistente.", "Valorización Inexistente.",
                                        "Origen Inexistente.", "Aduana Inexistente."};

// A row number as typed: its leading digits, none counting as 0.
int NumeroDeFila(const QString &texto)
{
    const QString t = texto.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t.at(n).isDigit())
        ++n;
    // A number too long for an int also gives 0, because toInt returns 0 when it fails, and
    // ControloEleccion then turns the range down.
    return n == 0 ? 0 : t.left(n).toInt();
}

QString TextoDeCelda(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // A whole number is written without decimals, so a code stored as 1205.0 reads "1205",
        // while 12.5 stays "12.5".
        return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
    }
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString().trimmed();
}

// The value of a field in a row: its column's cell, its fixed value, or blank.
QString Valor(const Eleccion &e, const QStringList &fila, int campo)
{
    const QString columna = e.columnas[std::size_t(campo)].trimmed();
    // Fixed values start at field 1, hence the shift: DepositoEntrada, field 1, reads fijos[0].
    // The article and the fields after Aduana do not take "@".
    if (columna == QLatin1String("@") && campo >= 1 && campo <= kFijos)
        return e.fijos[std::size_t(campo - 1)].trimmed();
    const int n = LibroDeCalculo::numeroDeColumna(columna);
    // A column past the end of a short row reads as blank, as does one with no valid number.
    return n >= 1 && n <= fila.size() ? fila.at(n - 1).trimmed() : QString();
}

} // namespace

// Stops at the first failure, in the order file, fixed values, range. A blank file name returns
// its control without a message.
QString ControloEleccion(const Eleccion &e, const QString &titulo)
{
    if (e.archivo.trimmed().isEmpty())
        return QStringLiteral("TXTArchivo");
    // A blank fixed value has to be caught here, since NuevoSegunArchivo skips blanks and would
    // quietly keep the item's default.
    for (int i = 1; i <= kFijos; ++i)
        if (e.columnas[std::size_t(i)].trimmed() == QLatin1String("@") &&
            e.fijos[std::size_t(i - 1)].trimmed().isEmpty()) {
            Dialogos::MsgBox(QString::fromUtf8(kFaltaFijo[i - 1]), Dialogos::Icono::Informacion,
                             titulo);
            // The control names count from 0, so field 1 gives COMValorFijo0.
            return QStringLiteral("COMValorFijo%1").arg(i - 1);
        }
    const int desde = NumeroDeFila(e.desde);
    if (desde < 1) {
        Dialogos::MsgBox(
            QStringLiteral("El valor Desde en el cuadro de las Filas no puede ser menor que 1."),
            Dialogos::Icono::Informacion, titulo);
        return QStringLiteral("TXTDesdeFila");
    }
    // A blank Hasta counts as 0 and ends up here. Equal values pass and select a single row.
    if (desde > NumeroDeFila(e.hasta)) {
        Dialogos::MsgBox(QStringLiteral("Ingrese el valor para el Hasta en el cuadro de las Filas, "
                                        "si no conoce el dato asigne una valor alto, por ejemplo "
                                        "9999."),
                         Dialogos::Icono::Informacion, titulo);
        return QStringLiteral("TXTHastaFila");
    }
    return {};
}

// The file name and the fixed values are not saved, so Recordada returns them empty even when a
// column comes back as "@".
void Recuerdo(const Eleccion &e)
{
    for (int i = 0; i < kCampos; ++i)
        Registry::GraboRegistro(kSeccionCarga, QString::fromLatin1(kNombresCarga[i]),
                                e.columnas[std::size_t(i)].trimmed());
    Registry::GraboRegistro(kSeccionCarga, QStringLiteral("Desde Fila"), e.desde.trimmed());
    Registry::GraboRegistro(kSeccionCarga, QStringLiteral("Hasta Fila"), e.hasta.trimmed());
}

Eleccion Recordada()
{
    Eleccion e;
    for (int i = 0; i < kCampos; ++i)
        e.columnas[std::size_t(i)] =
            Registry::LeoRegistro(kSeccionCarga, QString::fromLatin1(kNombresCarga[i])).trimmed();
    e.desde = Registry::LeoRegistro(kSeccionCarga, QStringLiteral("Desde Fila")).trimmed();
    e.hasta = Registry::LeoRegistro(kSeccionCarga, QStringLiteral("Hasta Fila")).trimmed();
    return e;
}

bool LeoFilas(const QString &ruta, const QString &clase, int desde, int hasta,
              std::vector<QStringList> &filas, QString &error)
{
    filas.clear();
    std::vector<QStringList> todas;
    // Only "E" is read as a workbook; any other clase is treated as text.
    if (clase == QLatin1String("E")) {
        LibroDeCalculo libro;
        LibroDeCalculo::Celdas celdas;
        // The tests run in order, so the first sheet is asked for only when the file opened and
        // has one. The general message covers a failure for which the library object gives no
        // text.
        if (!libro.abro(ruta) || libro.hojas().isEmpty() ||
            !libro.leoHoja(libro.hojas().first(), celdas)) {
            error = libro.error().isEmpty() ? QStringLiteral("El archivo no es una planilla.")
                                            : libro.error();
            return false;
        }
        for (const QList<QVariant> &fila : celdas) {
            QStringList textos;
            for (const QVariant &v : fila)
                textos << TextoDeCelda(v);
            todas.push_back(textos);
        }
    } else {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("No se puede abrir el archivo ") + ruta;
            return false;
        }
        ArchivoDelimitado::Formato formato;
        formato.separador = QLatin1Char('\t');
        // With no heading line set apart, row 1 is the first line of the file, and the row numbers
        // match those the user sees.
        formato.encabezado = false;
        ArchivoDelimitado::Tabla tabla;
        if (!ArchivoDelimitado::leo(archivo.readAll(), formato, tabla, error))
            return false;
        for (const QList<QVariant> &fila : tabla.filas) {
            QStringList textos;
            for (const QVariant &v : fila)
                textos << TextoDeCelda(v);
            todas.push_back(textos);
        }
    }
    // Rows count from 1, so desde must be at least 1 for f - 1 to be a valid index. A range of 2
    // to 9999 over ten rows gives nine, and a start past the end gives an empty list and still
    // true.
    for (int f = desde; f <= hasta && f <= int(todas.size()); ++f)
        filas.push_back(todas[std::size_t(f - 1)]);
    return true;
}

int NuevoSegunArchivo(const Eleccion &e, const QString &clase,
                      const MovimientosStock::CodigoMovimiento &codigo, const QString &sucursal,
                      double cotizacion, const QString &opciones,
                      MovimientosStock::ItemsMovimiento &items, const QString &titulo)
{
    std::vector<QStringList> filas;
    QString error;
    if (!LeoFilas(e.archivo.trimmed(), clase, NumeroDeFila(e.desde), NumeroDeFila(e.hasta), filas,
                  error)) {
        Dialogos::MsgBox(error, Dialogos::Icono::Critico, titulo);
        return 0;
    }
    // Every number of the file is read before any item is made: a cell holding text adds none.
    struct Numeros
    {
        // Fields not found in the row stay at 0; conPrecio tells a price of 0 given in the file
        // from no price at all.
        double precioML = 0, precioME = 0, bultos = 0, unidades = 0;
        bool conPrecio = false;
    };
    std::vector<Numeros> numeros;
    // Every row gets its entry in numeros, even one without an article, because the second pass
    // looks it up by the same index.
    for (std::size_t f = 0; f < filas.size(); ++f) {
        Numeros n;
        for (const auto &[campo, destino] :
             {std::pair{int(PrecioML), &n.precioML}, std::pair{int(PrecioME), &n.precioME},
              std::pair{int(Bultos), &n.bultos}, std::pair{int(Unidades), &n.unidades}}) {
            const QString texto = Valor(e, filas[f], campo);
            if (texto.isEmpty())
                continue;
            // A decimal comma is accepted: "12,5" reads as 12.5. With a thousands point, "1.234,5"
            // turns into "1.234.5" and is refused.
            bool ok = false;
            *destino = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok) {
                // Adding f to the first row gives the row number in the file: from row 2, f = 3 is
                // row 5.
                Dialogos::MsgBox(QStringLiteral("El valor ") + texto + QStringLiteral(" de la fila ") +
                                     QString::number(NumeroDeFila(e.desde) + int(f)) +
                                     QStringLiteral(" no es un número."),
                                 Dialogos::Icono::Critico, titulo);
                return 0;
            }
            // One price is enough to switch off the valuation below; the other then stays at 0.
            if (campo == PrecioML || campo == PrecioME)
                n.conPrecio = true;
        }
        numeros.push_back(n);
    }
    int agregados = 0;
    for (std::size_t f = 0; f < filas.size(); ++f) {
        const QStringList &fila = filas[f];
        const QString articulo = Valor(e, fila, Articulo);
        // Rows without an article, or with one that cannot be read, are passed over without a
        // message.
        if (articulo.isEmpty())
            continue;
        ClsArticulo art;
        art.setConexionActiva(Gestion());
        if (!art.Leer(articulo, true))
            continue;
        MovimientosStock::RegItemMovimiento r = items.RegistroNuevo(
            codigo, QStringLiteral("N"), QStringLiteral("N"), cotizacion);
        r.articulo = art.NUMERO().trimmed();
        r.descripcion = art.DESCRIP().trimmed();
        // Copies a value only when the row has one, so a blank leaves what RegistroNuevo put in
        // the item.
        const auto tomo = [&](int campo, QString &destino) {
            const QString v = Valor(e, fila, campo);
            if (!v.isEmpty())
                destino = v;
        };
        // Each deposit is taken from the file only when the new item allows that side to be
        // chosen; otherwise its own deposit stands.
        if (r.eligeEntrada == QLatin1String("S"))
            tomo(DepositoEntrada, r.depositoEntrada);
        if (r.eligeSalida == QLatin1String("S"))
            tomo(DepositoSalida, r.depositoSalida);
        tomo(Presentacion, r.presentacion);
        tomo(Valorizacion, r.valorizacion);
        tomo(Origen, r.origen);
        tomo(Aduana, r.aduana);
        // Dispatch and lot are assigned directly, so here a blank in the file does replace the
        // item's value.
        r.despacho = Valor(e, fila, Despacho);
        r.partida = Valor(e, fila, Partida);
        const Numeros &n = numeros[f];
        r.unidades = n.unidades;
        r.bultos = n.bultos;
        if (n.conPrecio) {
            r.precioML = n.precioML;
            r.precioME = n.precioME;
        } else {
            // Has to come after the valuation is taken from the row, since the prices are worked
            // out from it.
            CargaMovimiento::Valorizo(art, r.valorizacion, cotizacion, r.precioML, r.precioME);
        }
        CargaMovimiento::Aceptacion a;
        const auto es = [](const QString &v) { return v == QLatin1String("S"); };
        // The acceptance data is copied from the item, so all its fields must be settled by this
        // point.
        a.original = r;
        a.articulo = r.articulo;
        a.usaSeries = es(art.NROSERIE());
        a.dobleMedida = es(art.DOBLEMED());
        a.usaDespacho = es(art.DESPACHO());
        a.usaPartida = es(art.PARTIDA());
        a.depositoEntrada = r.depositoEntrada;
        a.depositoSalida = r.depositoSalida;
        a.unidades = r.unidades;
        a.bultos = r.bultos;
        a.despachoHabilitado = a.usaDespacho;
        a.partidaHabilitada = a.usaPartida;
        a.despacho = r.despacho;
        a.partida = r.partida;
        a.origen = r.origen;
        a.aduana = r.aduana;
        a.opciones = opciones;
        a.sucursal = sucursal;
        a.marca = art.MARCA().trimmed();
        a.inhabilitado = art.FECINHAB();
        // A non-empty answer means the row is refused; the import goes on with the next one, and
        // items already added stay.
        if (!CargaMovimiento::ControloAceptacion(a, r, titulo).isEmpty())
            continue;
        items.TomoRegistro(r);
        ++agregados;
    }
    // Counts only the accepted rows, so 0 can mean a file that failed or one with no row accepted.
    return agregados;
}

} // namespace CargaAutomaticaMovimiento
