/*
 * Turns the companion's settings into numbered, scrambled text rows and rebuilds them from such
 * rows. Filas packs each setting, or several joined by Campos, into a value with a base number and
 * a count of rows; Leo asks for the same base and count to get it back. Base, room and field order
 * are thus the stored format, and the two functions must change together. The company's data at 0,
 * 6 and 7 and the constants at 23 are written but not read back by Leo.
 */
#include "AjustesCatalogo.h"

#include <QMap>

namespace AjustesCatalogoFilas {

namespace {

using ParametrosCatalogo::Campos;

QString sn(bool si)
{
    return si ? QStringLiteral("S") : QStringLiteral("N");
}

QString fechaCorta(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

// Each value's base number and its room in rows.
struct Valor
{
    // Offset in the row numbering, not a position in the table: base 8 with 4 rows takes 8 to 11,
    // so the next value starts at 12.
    int base;
    int filas;
    QString texto;
};

// Lets a stored value with fewer fields be read: a field past its end comes back empty, which
// toInt makes 0 and a test against "S" makes false.
QString campo(const QStringList &campos, int n)
{
    return n < campos.size() ? campos.at(n) : QString();
}

} // namespace

QStringList CamposArchivoPedidos()
{
    // The position of a name is what the catalog stores for the user's choice, so a name inserted
    // in the middle would shift the choices already saved; a new one belongs at the end.
    return {QStringLiteral("Código"),       QStringLiteral("Descripción"),
            QStringLiteral("Marca"),        QStringLiteral("Origen"),
            QStringLiteral("Presentación"), QStringLiteral("Unidades por Bulto"),
            QStringLiteral("Descuento"),    QStringLiteral("Bonificación"),
            QStringLiteral("Moneda Lista"), QStringLiteral("Alícuota de I.V.A."),
            QStringLiteral("Bultos"),       QStringLiteral("Unidades"),
            QStringLiteral("Precio"),       QStringLiteral("Importe"),
            QStringLiteral("Cliente"),      QStringLiteral("Razón Social"),
            QStringLiteral("Vendedor"),     QStringLiteral("Observaciones"),
            QStringLiteral("Lista de Precios")};
}

QStringList ColumnasCatalogo(const QString &nmod)
{
    QStringList columnas = {
        QStringLiteral("Código"),          QStringLiteral("Descripción"),
        QStringLiteral("Marca"),           QStringLiteral("Origen"),
        QStringLiteral("Presentación"),    QStringLiteral("Unidades por Bulto"),
        QStringLiteral("Descuento"),       QStringLiteral("Bonificación"),
        QStringLiteral("Alícuota de I.V.A."), QStringLiteral("Precio de Venta"),
        QStringLiteral("Unidades"),        QStringLiteral("Equivalencia"),
        QStringLiteral("Código de Barras"), QStringLiteral("Agrupamiento")};
    // The optional column goes last so that the fourteen before it keep their indexes, and with
    // them their place among the visibility flags, in every installation.
    if (nmod.trimmed() != QLatin1String("BOTP"))
        columnas.append(QStringLiteral("Lista de Precios"));
    return columnas;
}

std::optional<QList<ParametrosCatalogo::Fila>> Filas(const AjustesCatalogo &a,
                                                     const EmpresaCatalogo &e, const QDate &hoy)
{
    // Stays empty for "N". For "H" it is the address alone, for "F" four joined fields; Leo tells
    // the two apart by the number of fields, since the protocol letter itself is not stored.
    QString descarga;
    if (a.protocolo == QLatin1String("H"))
        descarga = a.httpDownload.trimmed();
    else if (a.protocolo == QLatin1String("F"))
        descarga = Campos({a.ftpServidor.trimmed(), a.ftpCarpeta.trimmed(),
                           a.ftpUsuario.trimmed(), a.ftpPassword.trimmed()});
    QStringList visibles;
    for (const bool visible : a.camposVisibles)
        visibles.append(sn(visible));
    QStringList archivo;
    for (const int indice : a.camposArchivo)
        archivo.append(QString::number(indice));
    QStringList actualizacion = {QString::number(a.dias), fechaCorta(hoy), QStringLiteral("0"),
                                 fechaCorta(hoy)};
    // The fifth field exists only for a date still to come, and Leo looks for it by the count of
    // fields. A null date compares as earlier than today, so it adds nothing.
    if (a.fechaVigencia > hoy)
        actualizacion.append(fechaCorta(a.fechaVigencia));
    const QString vigencia =
        a.catalogoVigencia > hoy ? ParametrosCatalogo::FechaConMes(a.catalogoVigencia) : QString();

    // The ranges follow each other without gap or overlap from 0 to 28, so giving a value more
    // room means moving the later bases here and in Leo. The contact texts are cut to 25
    // characters per row of room, as the e-mail's 75 in 3 rows; the company's name is cut to 40 in
    // 2.
    const Valor valores[] = {
        {0, 2, e.nombre.left(40)},
        {2, 2, a.contacto.left(50)},
        {4, 1, a.fax.left(25)},
        {5, 1, a.telefonos.left(25)},
        {6, 1,
         Campos({QString::number(e.decimalesBultos), QString::number(e.decimalesCantidades),
                 QString::number(e.decimalesPrecios), QString::number(e.decimalesPreciosME),
                 QString::number(e.decimalesImporte), QStringLiteral("2"), QStringLiteral("0"),
                 e.nmod.left(4)})},
        {7, 1, Campos({e.monedaLocal.left(10).trimmed(), e.monedaExtranjera.left(10).trimmed()})},
        {8, 4, descarga},
        {12, 3, a.emailContacto.left(75)},
        {15, 2, a.webSite.left(50)},
        {17, 2, Campos(visibles)},
        {19, 2, Campos(archivo)},
        {21, 1, Campos({a.prefijo, sn(a.titulosColumnas)})},
        {22, 1,
         Campos({ParametrosCatalogo::FechaConMes(hoy), QString::number(a.filasCatalogo),
                 QString::number(a.filasClientes)})},
        {23, 1, Campos({QStringLiteral("Z"), QStringLiteral("Y"), QStringLiteral("X"),
                        QStringLiteral("V")})},
        {24, 1,
         Campos({sn(a.incluirDescuento), sn(a.incluirBonificacion),
                 a.listaDefecto.leftJustified(2, QLatin1Char(' '), true), sn(a.incluirImagen)})},
        {25, 2, Campos(actualizacion)},
        {27, 1, Campos({vigencia, a.version})},
        {28, 1,
         Campos({sn(a.permitirClientes), sn(a.permitirVendedores), sn(a.estadisticasClientes),
                 sn(a.estadisticasVendedores), sn(a.listas.size() > 1), sn(a.listaClientes),
                 sn(a.listaVendedores)})},
    };
    QList<ParametrosCatalogo::Fila> filas;
    for (const Valor &v : valores) {
        // A single value that fails drops the whole result, so the caller gets the full set of
        // rows or none.
        const auto propias = ParametrosCatalogo::FilasDeValor(v.base, v.filas, v.texto);
        if (!propias)
            return std::nullopt;
        filas += *propias;
    }
    return filas;
}

AjustesCatalogo Leo(const QList<ParametrosCatalogo::Fila> &filas)
{
    QMap<QString, QString> porCodigo;
    QStringList listas;
    for (const ParametrosCatalogo::Fila &f : filas) {
        const QString codigo = f.codigo.trimmed().toUpper();
        // Codes beginning with "GP201" carry a price list in their own last characters, "GP20103"
        // giving "03", and their text is not used. They stay out of the map, which holds the
        // scrambled texts; there a repeated code keeps its last row.
        if (codigo >= QLatin1String("GP201") && codigo < QLatin1String("GP202"))
            listas.append(codigo.mid(5, 2));
        else
            porCodigo.insert(codigo, f.funcion.trimmed());
    }
    const auto valor = [&porCodigo](int base, int cuantas) {
        return ParametrosCatalogo::ValorDeFilas(porCodigo, base, cuantas);
    };
    const auto campos = [&valor](int base, int cuantas) {
        return Campos(valor(base, cuantas));
    };

    AjustesCatalogo a;
    a.fax = valor(4, 1);
    a.telefonos = valor(5, 1);
    a.contacto = valor(2, 2);
    a.emailContacto = valor(12, 3);
    a.webSite = valor(15, 2);
    const QStringList prefijo = campos(21, 1);
    a.prefijo = campo(prefijo, 0);
    a.titulosColumnas = campo(prefijo, 1) == QLatin1String("S");
    // Field 0 is the day the rows were written and is passed over; the counts are fields 1 and 2,
    // and a missing one reads as 0.
    const QStringList cuentas = campos(22, 1);
    a.filasCatalogo = campo(cuentas, 1).toInt();
    a.filasClientes = campo(cuentas, 2).toInt();
    const QStringList vigencia = campos(27, 1);
    a.catalogoVigencia = ParametrosCatalogo::LeoFechaConMes(campo(vigencia, 0));
    a.version = campo(vigencia, 1).trimmed();
    const QStringList permisos = campos(28, 1);
    const auto si = [&permisos](int n) { return campo(permisos, n) == QLatin1String("S"); };
    a.permitirClientes = si(0);
    a.permitirVendedores = si(1);
    // The statistics flags are taken only when both are present, and the list flags below only
    // from six fields on, so a shorter value leaves the defaults of false. Field 4, whether there
    // are several lists, is not read: the list rows tell it.
    if (permisos.size() > 3) {
        a.estadisticasClientes = si(2);
        a.estadisticasVendedores = si(3);
    }
    if (permisos.size() > 5) {
        a.listaClientes = si(5);
        a.listaVendedores = si(6);
    }
    const QString descarga = valor(8, 4);
    const QStringList ftp = Campos(descarga);
    // One field is a download address, more are the ftp server, folder, user and password in the
    // order Filas joins them.
    if (ftp.size() == 1) {
        a.httpDownload = descarga;
    } else if (!descarga.isEmpty()) {
        a.ftpServidor = campo(ftp, 0);
        a.ftpCarpeta = campo(ftp, 1);
        a.ftpUsuario = campo(ftp, 2);
        a.ftpPassword = campo(ftp, 3);
    }
    // "F" wins when both are filled, as the companion tries ftp first.
    a.protocolo = !a.ftpServidor.isEmpty()    ? QStringLiteral("F")
                  : !a.httpDownload.isEmpty() ? QStringLiteral("H")
                                              : QStringLiteral("N");
    // Empty fields are skipped, so a catalog without this value gives an empty list and not one
    // hidden column.
    for (const QString &visible : campos(17, 2))
        if (!visible.isEmpty())
            a.camposVisibles.append(visible == QLatin1String("S"));
    const int nombres = static_cast<int>(CamposArchivoPedidos().size());
    for (const QString &indice : campos(19, 2)) {
        bool bien = false;
        const int n = indice.toInt(&bien);
        // Keeps the stored order but only indexes that name a field, each once: with 19 names,
        // "3", "3", "19" and "x" leave just 3.
        if (bien && n >= 0 && n < nombres && !a.camposArchivo.contains(n))
            a.camposArchivo.append(n);
    }
    const QStringList actualizacion = campos(25, 2);
    a.dias = campo(actualizacion, 0).toInt();
    if (actualizacion.size() > 4)
        a.fechaVigencia = QDate::fromString(campo(actualizacion, 4), QStringLiteral("dd/MM/yyyy"));

    if (a.prefijo.isEmpty())
        a.prefijo = QStringLiteral("Pedido");
    // The defaults apply only when the whole value is empty; a stored value with a blank list
    // keeps no default list.
    QString opciones = valor(24, 1);
    if (opciones.isEmpty())
        opciones = QStringLiteral("S") + ParametrosCatalogo::kSeparador + QStringLiteral("S") +
                   ParametrosCatalogo::kSeparador + QStringLiteral("01");
    // Read by position, not by field: flags at 0 and 2, the list at 4 and 5, the image flag at 7.
    // This holds because Filas pads or cuts the list code to exactly two characters. The default
    // text ends at position 5, so images come out as not included.
    a.incluirDescuento = opciones.mid(0, 1) == QLatin1String("S");
    a.incluirBonificacion = opciones.mid(2, 1) == QLatin1String("S");
    a.listaDefecto = opciones.mid(4, 2).trimmed();
    a.incluirImagen = opciones.mid(7, 1) == QLatin1String("S");
    a.listas = listas;
    // The default list is among the chosen ones even when no row names it: rows for "02" with
    // default "01" give "01", "02".
    if (!a.listaDefecto.isEmpty() && !a.listas.contains(a.listaDefecto))
        a.listas.prepend(a.listaDefecto);
    return a;
}

} // namespace AjustesCatalogoFilas
