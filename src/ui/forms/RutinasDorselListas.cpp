/*
 * Fills combos and lists with codes and names, moves their selections about, and turns selected
 * codes into legends and SQL conditions. Rows are mostly text split by ";", with one column acting
 * as the value, and most loaders end by selecting a starting row. The condition builders share one
 * IN formatter and differ in what they return when no code is given, which callers must take into
 * account. PreparoCamposAuxiliares sets up a form's optional fields from definitions stored in a
 * table.
 */
#include "RutinasDorselListas.h"

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ControlDeLista.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QLabel>

using RutinasBaseDatos::ComillasSQL;

namespace {

// Opens with the cursor settings of the Gestion connection. False means the open failed, and
// callers then skip their loop, leaving the combo without those rows.
bool abro(Recordset &rst, const QString &sentencia, const QVariantList &valores = {})
{
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, Gestion().TipoDeCursor,
                                           Gestion().UbicacionCursor, Gestion()) != 0;
}

// The code of a list item: its first two characters, trimmed.
QString codigoDe(const ControlDeLista &lista, int i)
{
    // An item starting "01 " gives "01", and one starting "5 " gives "5".
    return lista.List(i).left(2).trimmed();
}

// Indexes come out in list order, so the legends and conditions built from them follow the order
// on screen.
QList<int> seleccionados(const ControlDeLista &lista)
{
    QList<int> elegidos;
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.Selected(i))
            elegidos.append(i);
    return elegidos;
}

// Column DEP with 01 and 02 gives DEP IN ('01','02'). Callers must not pass an empty list, because
// "IN ()" isn't valid SQL in most databases.
QString enLista(const QString &columna, const QStringList &elementos)
{
    QStringList literales;
    for (const QString &e : elementos)
        literales.append(ComillasSQL(e));
    return columna + QStringLiteral(" IN (") + literales.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The value is column 0, the code, and the rows are kept sorted. Clearing first lets the loaders
// be called again without doubling rows.
void preparoComboDeCodigos(ControlDeLista &combo)
{
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 0, true, 2);
}

// Adds a code and a name per row of the recordset; the code from the first column, unless a
// function gives it from the row.
void agregoFilas(ControlDeLista &combo, Recordset &rst,
                 const std::function<QString(const Recordset &)> &codigo = {})
{
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString c = codigo ? codigo(rst) : rst.Fields(0).toString().trimmed();
        combo.AddItem(c + QLatin1Char(';') + rst.Fields(1).toString().trimmed());
    }
}

// An empty combo is left alone, since it has no row 0.
void eligoPrimera(ControlDeLista &combo)
{
    if (combo.ListCount() > 0)
        combo.setListIndex(0);
}

// Lists the user's related codes as "10;20;" and lets ArmoCondicionIN turn them into a condition.
// The relation column is joined into the SQL text, so it must be a fixed column name; the user
// goes in as a bound value. GROUP BY reduces a code held in several rows to one.
QString condicionDeRelacion(const QString &columnaRelacion, const QString &usuario,
                            const QString &columna, const QString &prefijo)
{
    Recordset rst;
    QString codigos;
    // A failed open leaves the codes empty and so ends in the same restrictive condition as a user
    // with no relations.
    if (abro(rst,
             QStringLiteral("SELECT ") + columnaRelacion +
                 QStringLiteral(" FROM RUDITEMS WHERE USUARIO = ? GROUP BY ") + columnaRelacion +
                 QStringLiteral(" ORDER BY ") + columnaRelacion,
             {RutinasBaseDatos::ValorTexto(usuario.trimmed())}))
        for (; !rst.Eof(); rst.MoveNext())
            codigos += rst.Fields(0).toString().trimmed() + QLatin1Char(';');
    const QString condicion = RutinasDorsel::ArmoCondicionIN(codigos, columna, prefijo);
    // A user related to nothing sees nothing, never everything.
    return condicion.isEmpty() ? columna + QStringLiteral(" IN ('xz')") : condicion;
}

} // namespace

namespace RutinasGenerales {

// An unmatched value falls back to the first row, so a combo with rows doesn't end up without a
// selection.
void AsignoCombo(ComboMultiColumna &combo, const QString &valor)
{
    combo.setValor(valor);
    if (combo.currentIndex() < 0 && combo.count() > 0)
        combo.setCurrentIndex(0);
}

// Unlike AsignoCombo, a blank or unknown value leaves the current selection untouched. The
// comparison ignores blanks around the value on either side.
void PropongoCombo(ComboMultiColumna &combo, const QString &valor)
{
    const QString v = valor.trimmed();
    if (v.isEmpty())
        return;
    for (int i = 0; i < combo.count(); ++i)
        if (combo.Columna(i, combo.ColumnaValor()).trimmed() == v) {
            combo.setCurrentIndex(i);
            return;
        }
}

// Unlike AsignoCombo and PropongoCombo, no match clears the selection.
void SeleccionoPorValor(ComboMultiColumna &combo, const QString &valor)
{
    for (int i = 0; i < combo.count(); ++i) {
        const QString fila = combo.List(i);
        // The delimiter is part of the comparison, so "1" matches "1;Uno" but not "10;Diez". A
        // value column other than 0 is taken to be the row's last one.
        const bool coincide = combo.ColumnaValor() == 0 ? fila.startsWith(valor + QLatin1Char(';'))
                                                        : fila.endsWith(QLatin1Char(';') + valor);
        if (coincide) {
            combo.setCurrentIndex(i);
            return;
        }
    }
    combo.setCurrentIndex(-1);
}

// A kind outside the four listed leaves the field's tooltip as it was.
void PongoAyudaBusqueda(const QString &tipo, QLineEdit &campo)
{
    static const std::array<std::pair<const char *, const char *>, 4> kAyudas{{
        {"C", "los Clientes"},
        {"P", "los Proveedores"},
        {"A", "los Artículos"},
        {"I", "las Imputaciones"},
    }};
    for (const auto &[letra, que] : kAyudas)
        if (tipo == QLatin1String(letra)) {
            campo.setToolTip(QStringLiteral("Haga click derecho para ver ") +
                             QString::fromUtf8(que) +
                             QStringLiteral(" o use el * para la búsqueda rápida"));
            return;
        }
}

} // namespace RutinasGenerales

namespace RutinasDorsel {

// The column setup is copied before the rows, and the index last, once the row it points to
// exists.
void CopioCombo(const ComboMultiColumna &origen, ComboMultiColumna &destino)
{
    destino.Clear();
    destino.ConfiguroColumnas(origen.Delimitador(), origen.ColumnaValor(), origen.Ordenado(),
                              origen.ModoBusqueda());
    destino.setColWidths(origen.ColWidths());
    destino.setColumnasVisibles(origen.ColumnasVisibles());
    for (int i = 0; i < origen.count(); ++i)
        destino.AddItem(origen.List(i));
    destino.setCurrentIndex(origen.currentIndex());
}

// The table is read once for the lower combo, and the upper one gets a copy of its rows.
void CargoRangoTablas(ComboMultiColumna &desde, ComboMultiColumna &hasta, const QString &familia,
                      int largoCodigo)
{
    CargoComboTablas(desde, familia, largoCodigo, 20, {});
    CopioCombo(desde, hasta);
    // The range starts fully open: with 5 rows the lower combo takes index 0 and the upper one
    // index 4. With no rows both get -1.
    desde.setListIndex(desde.ListCount() > 0 ? 0 : -1);
    hasta.setListIndex(hasta.ListCount() - 1);
}

void FijoVendedorUsuario(ComboMultiColumna &combo)
{
    const QString vendedor = VendedorDelUsuario();
    // A user without a seller keeps a free choice; otherwise the combo is set and locked to that
    // seller.
    if (vendedor.isEmpty())
        return;
    combo.setValor(vendedor);
    combo.setEnabled(false);
}

void CargoComboPeriodicidad(ControlDeLista &combo)
{
    // The value is the letter after the name.
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    for (const char *fila : {"Diaria;D", "Semanal;W", "Quincenal;Q", "Mensual;M", "Trimestral;T",
                             "Semestral;S", "Anual;A"})
        combo.AddItem(QString::fromLatin1(fila));
    // Monthly is the starting choice, found by its letter so that reordering the rows above
    // doesn't change it.
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i).endsWith(QLatin1String(";M")))
            combo.setListIndex(i);
}

void CargoComboEstadisticas(const QString &tipo, ControlDeLista &combo, bool mayusculas)
{
    // Letter, purchases' row text (none where purchases have no such grouping), sales' row.
    static const std::array<std::array<const char *, 3>, 22> kAgrupaciones{{
        {"A", "Proveedor", "CLIENTE"},
        {"B", "Provincia/Codigo Postal", "PROVINCIA/CODIGO POSTAL"},
        {"C", nullptr, "VENDEDOR/CLIENTE"},
        {"D", "Condicion de Compra", "CONDICION DE VENTA"},
        {"E", "Tipo de Comprobante/Codigo", "TIPO DE COMPROBANTE/CODIGO"},
        {"F", "Articulo", "ARTICULO"},
        {"G", "Articulo/Proveedor", "ARTICULO/CLIENTE"},
        {"H", "Articulo/Deposito", "ARTICULO/DEPOSITO"},
        {"I", nullptr, "ARTICULO/VENDEDOR"},
        {"J", "Articulo/Codigo de Comprobante", "ARTICULO/CODIGO DE COMPROBANTE"},
        {"K", "Deposito/Articulo", "DEPOSITO/ARTICULO"},
        {"L", "Proveedor/Articulo", "CLIENTE/ARTICULO"},
        {"M", nullptr, "VENDEDOR/ARTICULO"},
        {"N", "Provincia/Tipo de Articulo", "PROVINCIA/TIPO DE ARTICULO"},
        {"O", "Marca/Articulo", "MARCA/ARTICULO"},
        {"P", "Marca/Proveedor", "MARCA/CLIENTE"},
        {"Q", "Provincia/Proveedor", "PROVINCIA/CLIENTE"},
        {"R", "Presentacion Compra", "PRESENTACION VENTA"},
        {"S", nullptr, "PROVINCIA DE ENTREGA/CODIGO POSTAL DE ENTREGA"},
        {"T", nullptr, "PROVINCIA DE ENTREGA/TIPO DE ARTICULO"},
        {"U", "Sucursal/Proveedor", "SUCURSAL/CLIENTE"},
        {"V", "Sucursal/Articulo", "SUCURSAL/ARTICULO"},
    }};
    // Any kind other than "V" gets the purchases texts.
    const bool ventas = tipo == QLatin1String("V");
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    for (const auto &[letra, compras, venta] : kAgrupaciones) {
        const char *texto = ventas ? venta : compras;
        // Skips C, I, M, S and T for purchases, which leaves 17 rows against 22 for sales. The
        // letters stay the same in both lists, so a stored letter keeps its meaning.
        if (texto == nullptr)
            continue;
        // Gives for example "Articulo;F", where the letter is the value. Upper-casing the whole
        // row can't alter it, as the letters are capitals already.
        QString fila = QString::fromLatin1(texto) + QLatin1Char(';') + QLatin1String(letra);
        combo.AddItem(mayusculas ? fila.toUpper() : fila);
    }
    eligoPrimera(combo);
}

// The name comes from the TABLAS row whose key is "SI781" followed by the code, so department 10
// looks up "SI78110". The inner join drops a department without such a row. Grouping shows a
// department once even when the user has several sectors in it.
void CargoComboDepartamentos(ControlDeLista &combo, const QString &usuario)
{
    preparoComboDeCodigos(combo);
    Recordset rst;
    if (abro(rst,
             QStringLiteral("SELECT RUDITEMS.DEPARTAMENTO, TABLAS.ALFA01 FROM RUDITEMS INNER JOIN "
                            "TABLAS ON TABLAS.CLAVE = ") +
                 RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI781'"),
                                                QStringLiteral("RUDITEMS.DEPARTAMENTO")) +
                 QStringLiteral(" WHERE RUDITEMS.USUARIO = ? GROUP BY RUDITEMS.DEPARTAMENTO, "
                                "TABLAS.ALFA01 ORDER BY RUDITEMS.DEPARTAMENTO"),
             {RutinasBaseDatos::ValorTexto(usuario.trimmed())}))
        agregoFilas(combo, rst);
    eligoPrimera(combo);
}

// Rows are limited to one department, so this has to be called again when the department changes.
// There is no grouping here: each matching RUDITEMS row gives an item.
void CargoComboSectores(ControlDeLista &combo, const QString &usuario, const QString &departamento)
{
    preparoComboDeCodigos(combo);
    Recordset rst;
    if (abro(rst,
             QStringLiteral("SELECT RUDITEMS.SECTOR, TABLAS.ALFA01 FROM RUDITEMS INNER JOIN "
                            "TABLAS ON TABLAS.CLAVE = ") +
                 RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI751'"),
                                                QStringLiteral("RUDITEMS.SECTOR")) +
                 QStringLiteral(" WHERE RUDITEMS.USUARIO = ? AND RUDITEMS.DEPARTAMENTO = ? "
                                "ORDER BY RUDITEMS.SECTOR"),
             {RutinasBaseDatos::ValorTexto(usuario.trimmed()),
              RutinasBaseDatos::ValorTexto(departamento.trimmed())}))
        agregoFilas(combo, rst);
    eligoPrimera(combo);
}

// Joins two groups in one combo: the buyers related to the article that are marked 'N' in ALFA02,
// then those marked 'S', which are offered for any article. As the marks differ, a TABLAS row
// can't come in through both queries.
void CargoComboCompradores(ControlDeLista &combo, const QString &articulo)
{
    preparoComboDeCodigos(combo);
    Recordset rst;
    // With a blank article the first query isn't run, and just the 'S' buyers are listed.
    if (!articulo.trimmed().isEmpty() &&
        abro(rst,
             QStringLiteral("SELECT RCAITEMS.COMPRADOR, TABLAS.ALFA01 FROM RCAITEMS INNER "
                            "JOIN TABLAS ON TABLAS.CLAVE = ") +
                 RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI811'"),
                                                QStringLiteral("RCAITEMS.COMPRADOR")) +
                 QStringLiteral(" WHERE RCAITEMS.ARTICULO = ? AND TABLAS.ALFA02 = 'N' "
                                "ORDER BY RCAITEMS.COMPRADOR"),
             {RutinasBaseDatos::ValorTexto(articulo.trimmed())}))
        agregoFilas(combo, rst);
    Recordset generales;
    // The two bounds take in the keys that begin with "SI811". The function then drops those five
    // characters, so "SI8110042" gives the code "0042".
    if (abro(generales, QStringLiteral("SELECT CLAVE, ALFA01 FROM TABLAS WHERE CLAVE >= 'SI811' "
                                       "AND CLAVE < 'SI812' AND ALFA02 = 'S' ORDER BY CLAVE")))
        agregoFilas(combo, generales,
                    [](const Recordset &r) { return r.Fields(0).toString().mid(5, 8).trimmed(); });
    eligoPrimera(combo);
}

// The first row decides for the whole list: if it is selected everything is cleared, otherwise
// everything is selected, whatever mix the other rows had.
void AlternoSeleccionLista(ControlDeLista &lista)
{
    if (lista.ListCount() == 0)
        return;
    // Taken before the loop, because the loop changes row 0 first.
    const bool estado = !lista.Selected(0);
    for (int i = 0; i < lista.ListCount(); ++i)
        lista.setSelected(i, estado);
    lista.setListIndex(0);
}

void CopioLista(const ControlDeLista &origen, ControlDeLista &destino)
{
    destino.Clear();
    for (int i = 0; i < origen.ListCount(); ++i) {
        destino.AddItem(origen.List(i));
        // Selection is carried over by position, which relies on the target keeping rows in the
        // order they are added.
        destino.setSelected(i, origen.Selected(i));
    }
    destino.setListIndex(origen.ListIndex());
}

QString ArmoListaDepositos(const ControlDeLista &lista)
{
    QString texto;
    // Each code takes exactly two characters with no separator, padded on the right: "01" and "5"
    // give "015 ". A reader has to cut the text in steps of two.
    for (int i : seleccionados(lista))
        texto += lista.List(i).left(2).leftJustified(2, QLatin1Char(' '));
    return texto;
}

QString ArmoLeyendaCodigos(const ControlDeLista &lista)
{
    const QList<int> elegidos = seleccionados(lista);
    if (elegidos.size() == lista.ListCount())
        return QStringLiteral("Todos");
    QStringList codigos;
    for (int i : elegidos)
        codigos.append(codigoDe(lista, i));
    return codigos.join(QLatin1Char('-'));
}

QString ArmoCondicionCodigos(const ControlDeLista &lista, const QString &columna,
                             const QString &prefijo)
{
    const QList<int> elegidos = seleccionados(lista);
    // With nothing selected the column is compared with the prefix plus "..", so the caller still
    // gets a complete condition rather than an empty one.
    if (elegidos.isEmpty())
        return columna + QLatin1Char('=') + ComillasSQL(prefijo + QStringLiteral(".."));
    QStringList elementos;
    for (int i : elegidos)
        elementos.append(prefijo + codigoDe(lista, i));
    // One code gives an equality and several give an IN list: with prefix "X", code 01 gives
    // ='X01', and 01 with 02 gives IN ('X01','X02').
    if (elementos.size() == 1)
        return columna + QLatin1Char('=') + ComillasSQL(elementos.constFirst());
    return enLista(columna, elementos);
}

// Blank parts are dropped, so "10;;20;" gives two elements. Without any code the answer is an
// empty text, which sets no restriction; a caller that needs one must add it, as
// condicionDeRelacion does.
QString ArmoCondicionIN(const QString &codigos, const QString &columna, const QString &prefijo)
{
    QStringList elementos;
    for (const QString &parte : codigos.split(QLatin1Char(';')))
        if (!parte.trimmed().isEmpty())
            elementos.append(prefijo + parte.trimmed());
    return elementos.isEmpty() ? QString() : enLista(columna, elementos);
}

QString ArmoCondicionDepartamentos(const QString &usuario, const QString &columna,
                                   const QString &prefijo)
{
    // The relation column is a literal here and in ArmoCondicionSectores, which keeps outside text
    // out of the column part of the query.
    return condicionDeRelacion(QStringLiteral("DEPARTAMENTO"), usuario, columna, prefijo);
}

QString ArmoCondicionSectores(const QString &usuario, const QString &columna,
                              const QString &prefijo)
{
    return condicionDeRelacion(QStringLiteral("SECTOR"), usuario, columna, prefijo);
}

// Reads up to four field definitions for the kind and shows the matching control of each slot. On
// return `ultimo` is the index of the last slot used, -1 when there are none, and `tipos` holds
// each slot's class letter. Controls of unused slots aren't touched, so the form should have them
// hidden beforehand.
void PreparoCamposAuxiliares(const QString &tipo, const ControlesAuxiliares &controles,
                             std::array<QString, 4> &tipos, int &ultimo)
{
    // Reset before the query, so a failed open reports no fields instead of those of an earlier
    // call.
    tipos.fill(QString());
    ultimo = -1;
    Recordset rst;
    if (!RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("FUNCION"),
                                        QStringLiteral("SI511") + tipo))
        return;
    for (; !rst.Eof() && ultimo < 3; rst.MoveNext()) {
        // Each definition is fixed-width text: caption in positions 0 to 13, class at 20, length
        // at 21 and 22, then details that depend on the class. Padding to 100 lets short texts be
        // cut at those positions.
        const QString f = rst.Fields(0).toString().leftJustified(100, QLatin1Char(' '));
        const QString clase = f.mid(20, 1);
        // A row with an unknown or blank class is skipped without using up a slot.
        if (!QStringLiteral("ANFB").contains(clase) || clase.trimmed().isEmpty())
            continue;
        // Counts up from -1, so the first accepted row takes slot 0 and the slots fill without
        // gaps.
        const auto i = std::size_t(++ultimo);
        tipos[i] = clase;
        // A form may leave a control out by passing null; the slot and its class are still
        // recorded.
        if (QLabel *etiqueta = controles.etiquetas[i]) {
            etiqueta->setText(f.left(14).trimmed());
            etiqueta->show();
        }
        const int largo = f.mid(21, 2).trimmed().toInt();
        const auto muestro = [](QWidget *w) {
            if (w != nullptr) {
                w->show();
                w->setEnabled(true);
            }
        };
        if (clase == QLatin1String("F")) {
            muestro(controles.fechas[i]);
        } else if (clase == QLatin1String("N")) {
            if (EditNumero *n = controles.numeros[i]) {
                // The length gives the integer digits and positions 23 and 24 the decimals: "0802"
                // from position 21 sets 8 and 2.
                n->setFmtIntDigits(largo);
                n->setFmtDecDigits(f.mid(23, 2).trimmed().toInt());
            }
            // Class "A" with a table family in positions 24 and 25 becomes a combo of that family.
            // This test must come before the plain "A" one below, which would otherwise catch it.
            muestro(controles.numeros[i]);
        } else if (clase == QLatin1String("A") && !f.mid(24, 2).trimmed().isEmpty()) {
            if (ComboMultiColumna *c = controles.combos[i]) {
                // A length of "04" gives the widths "04;20" and loads codes of 4 characters.
                c->setColWidths(f.mid(21, 2) + QStringLiteral(";20"));
                CargoComboTablas(*c, f.mid(24, 2), largo, 20, QString());
            }
            muestro(controles.combos[i]);
        } else if (clase == QLatin1String("A")) {
            if (EditTexto *t = controles.textos[i])
                t->setMaxLength(largo > 0 ? largo : 32767);
            muestro(controles.textos[i]);
        } else {
            // Class "B" is what remains: a yes/no combo whose value is "S" or "N", starting at
            // "Si". The combo's own search mode is kept.
            if (ComboMultiColumna *c = controles.combos[i]) {
                c->Clear();
                c->setColWidths(QStringLiteral("1;2"));
                c->ConfiguroColumnas(QStringLiteral(";"), 0, false, c->ModoBusqueda());
                c->AddItem(QStringLiteral("S;Si"));
                c->AddItem(QStringLiteral("N;No"));
                c->setCurrentIndex(0);
            }
            muestro(controles.combos[i]);
        }
    }
}

} // namespace RutinasDorsel
