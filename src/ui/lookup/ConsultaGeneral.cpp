/*
 * Turns a lookup request into a grid design and an SQL statement, and a chosen row into the
 * caller's answer. TipoDeLetra gives the kind on which everything else branches;
 * PedidoDeParametros copies the shared hand-off values into a Pedido, ArmaGrilla supplies the
 * columns, and ProcesaSQL builds the statement, for most kinds from the data fields of those
 * columns. DejoRespuesta writes the row back into the same shared values, so the request has to be
 * read before an answer is left. The column order of ArmaGrilla is also a contract with
 * DejoRespuesta, which picks texts by position.
 */
#include "ConsultaGeneral.h"

#include "ClsProveedo.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"

namespace ConsultaGeneral {

namespace {

// The position of a letter is the number of its Tipo: "G" is at 4, and Tipo::Tablas is 4. A new
// kind must be added at the same place in both.
constexpr QLatin1String kLetras("ACPVGXFMK");
constexpr int kLargoClave = 18;    // the longest argument a coded-table family has
constexpr int kLargoFuncion = 100; // FUNCION

// Plain literals, so that a grid can be written as a table; columnas turns them into grid columns.
struct Columna
{
    const char *campo;
    const char *titulo;
    char alineacion; // 'L', 'R', 'C' or blank: the grid's own
    const char *formato = "";
};

ColumnaGrilla columna(const QString &campo, const QString &titulo, char alineacion = ' ',
                      const QString &formato = {})
{
    ColumnaGrilla c;
    c.DataField = campo;
    c.Caption = titulo;
    c.NumberFormat = formato;
    // Anything but 'R' and 'C', blank included, ends up aligned to the left.
    switch (alineacion) {
    case 'R':
        c.Alignment = Qt::AlignRight;
        break;
    case 'C':
        c.Alignment = Qt::AlignHCenter;
        break;
    default:
        c.Alignment = Qt::AlignLeft;
    }
    return c;
}

// The order of the list is kept, and with it the order of the selected fields and of the answer's
// texts. The literals are read as UTF-8 because the captions carry accents.
std::vector<ColumnaGrilla> columnas(std::initializer_list<Columna> lista)
{
    std::vector<ColumnaGrilla> v;
    for (const Columna &c : lista)
        v.push_back(columna(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.alineacion,
                            QString::fromUtf8(c.formato)));
    return v;
}

// Compares the installation's code in NMOD, which switches on the columns and conditions that only
// one installation has.
bool instalacion(const char *codigo)
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String(codigo);
}

// The first condition opens the where part and later ones are joined with AND, so a condition that
// contains an OR must bring its own parentheses.
void agregoCondicion(QString &where, const QString &condicion)
{
    where += where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
    where += condicion;
}

// The level test of the three-level family of user-report groups, by the prefix's length.
QString nivelDeGrupos(qsizetype largoPrefijo)
{
    // Zeros mark the levels a group does not use. A prefix of 5 takes keys with '00000' at
    // positions 8 to 12, one of 7 takes those with 8 to 10 filled and '00' at 11 and 12, and other
    // lengths take those with 11 and 12 filled.
    if (largoPrefijo == 5)
        return QStringLiteral(" AND MID$(CLAVE,8,5) = '00000'");
    if (largoPrefijo == 7)
        return QStringLiteral(" AND MID$(CLAVE,8,3) <> '000' AND MID$(CLAVE,11,2) = '00'");
    return QStringLiteral(" AND MID$(CLAVE,11,2) <> '00'");
}

// For prefix "SI121" with lengths 3 and 30 the statement selects MID$(CLAVE,6,3) AS CODIGO and
// LEFT$(FUNCION,30) AS DESCRIPCION, ordered by the same three characters.
bool tablas(const Pedido &pedido, EstadoGrilla &p)
{
    const int l = pedido.LargoCodigo;
    const int d = pedido.LargoDescripcion;
    // The lengths are written into the statement as digits instead of being bound, so they are
    // checked before any text is built. Returning here leaves the parts empty, as ProcesaSQL has
    // just cleared them.
    if (l < 1 || l > kLargoClave || d < 1 || d > kLargoFuncion)
        return false;
    const QString prefijo = pedido.Prefijo.trimmed();
    const QString largo = QString::number(l);
    // The code starts right after a family prefix of five characters.
    QString codigo = QStringLiteral("MID$(CLAVE,6,") + largo + QLatin1Char(')');
    p.orden = QStringLiteral(" ORDER BY ") + codigo;
    QString extra;
    if (pedido.Modificador == QLatin1String("CC"))
        extra = QStringLiteral(" AND MID$(FUNCION,16,1) = 'C' AND (MID$(FUNCION,18,1) = 'C' OR "
                               "MID$(FUNCION,18,1) = 'T') ");
    else if (pedido.Modificador == QLatin1String("CP"))
        extra = QStringLiteral(" AND MID$(FUNCION,16,1) = 'P' AND (MID$(FUNCION,18,1) = 'C' AND "
                               "MID$(FUNCION,46,2) = 'CH') ");
    // These prefixes can be longer than five characters, so the code starts later: 7 characters
    // give 6+7-5, position 8. The level test replaces whatever the modifier had put in extra.
    if (prefijo.left(5) == QLatin1String("SIRE1")) {
        p.orden = QStringLiteral(" ORDER BY CLAVE");
        codigo = QStringLiteral(" MID$(CLAVE,6+") + QString::number(prefijo.size()) +
                 QStringLiteral("-5,") + largo + QLatin1Char(')');
        extra = nivelDeGrupos(prefijo.size());
    }
    p.select = QStringLiteral("SELECT ") + codigo + QStringLiteral(" AS CODIGO , LEFT$(FUNCION,") +
               QString::number(d) + QStringLiteral(") AS DESCRIPCION FROM TABLAS");
    // The two bounds work as a "begins with" test: "SI121" to "SI121zzzzz" spans the keys of that
    // family.
    p.where = QStringLiteral(" WHERE CLAVE>=? AND CLAVE<=?") + extra;
    p.valoresWhere = {QVariant(prefijo), QVariant(prefijo + QStringLiteral("zzzzz"))};
    return true;
}

// The fields are written out with their tables, because CLIENTE and NROREQ exist in both. They
// follow the column order of ArmaGrilla, and the left join keeps manifests that have no items.
void manifiestos(const Pedido &pedido, EstadoGrilla &p)
{
    p.select = QStringLiteral("SELECT MANIFC.MANIFIESTO, MANIFC.TIPOMANIF, MANIFC.CLIENTE,"
                              " MANIFC.RAZONSOC, MANIFC.NROREQ, MANIFI.ITEM,"
                              " MANIFI.ARTICULO, MANIFI.CANTFRE, MANIFI.BULTFRE,"
                              " MANIFI.PROCESADO, MANIFI.REMITO, MANIFI.FECHAREM,"
                              " MANIFI.CLIENTEREM, MANIFI.RAZONSOCREM"
                              " FROM MANIFC LEFT JOIN MANIFI"
                              " ON MANIFC.CLIENTE = MANIFI.CLIENTE"
                              " AND MANIFC.NROREQ = MANIFI.NROREQ");
    p.orden = QStringLiteral(" ORDER BY MANIFC.MANIFIESTO, MANIFC.TIPOMANIF");
    // For a manifest without items the joined NROCERT is null, so it passes this condition and
    // stays in the list.
    if (!pedido.Cliente.trimmed().isEmpty()) {
        p.where = QStringLiteral(" WHERE MANIFC.CLIENTE = ? AND MANIFI.NROCERT IS NULL");
        p.valoresWhere << RutinasBaseDatos::ValorTexto(pedido.Cliente.trimmed());
    }
    // Either filter may come alone, so this one opens the where part or continues it. Its value is
    // added after the customer's, as its placeholder is. Manifests without items drop out here,
    // since their REMITO is null.
    if (!pedido.Remito.trimmed().isEmpty()) {
        p.where += p.where.isEmpty() ? QStringLiteral(" WHERE") : QStringLiteral(" AND");
        p.where += QStringLiteral(" MANIFI.REMITO = ?");
        p.valoresWhere << RutinasBaseDatos::ValorTexto(pedido.Remito.trimmed());
    }
}

} // namespace

Tipo TipoDeLetra(const QString &letra)
{
    if (letra.isEmpty())
        return Tipo::Articulos;
    // The length is tested first because indexOf would also find a run of letters such as "AC".
    // The search is case sensitive, so "a" is no kind.
    const qsizetype i = letra.size() == 1 ? QString(kLetras).indexOf(letra) : -1;
    return i < 0 ? Tipo::Ninguno : Tipo(i);
}

// Only the slots that the kind uses are read; the others may still hold values from another lookup
// and must not reach the request.
Pedido PedidoDeParametros(Tipo tipo)
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    Pedido p;
    p.Modificador = SubtipoConsulta.trimmed();
    if (tipo == Tipo::Tablas) {
        // DejoRespuesta writes the description into this same slot, so the prefix has to be set
        // again before each lookup.
        p.Prefijo = ParametrosTexto[0].trimmed();
        p.LargoCodigo = ParametrosEntero[0];
        p.LargoDescripcion = ParametrosEntero[1];
    } else if (tipo == Tipo::NotasPedido) {
        p.Proveedor = ParametrosTexto[0].trimmed();
    } else if (tipo == Tipo::Manifiestos) {
        // These are also the slots where a chosen manifest leaves its columns 2 and 10. A caller
        // that does not reset them narrows its next manifest lookup by that row.
        p.Cliente = ParametrosTexto[2].trimmed();
        p.Remito = ParametrosTexto[10].trimmed();
    }
    return p;
}

Diseno ArmaGrilla(Tipo tipo)
{
    Diseno d;
    switch (tipo) {
    // The design stays empty, and the empty title and layout name tell the window to keep its own
    // caption and save no layout position.
    case Tipo::Ninguno:
        break;
    case Tipo::Articulos:
        d = {QStringLiteral("Consulta de Artículos"), QStringLiteral("Consulta de Articulos"),
             columnas({{"NUMERO", "Número", ' '},
                       {"DESCRIP", "Descripción", ' '},
                       {"AGRUPMIEN", "Agrupamiento", ' '},
                       {"EQUIVALENC", "Equivalencia", ' '},
                       {"MARCA", "Marca", 'C'},
                       {"PRESVENTA", "Pres.Vta", 'C'},
                       {"PRESCOMPRA", "Pres.Cpa", 'C'},
                       {"FECINHAB", "Inhabilitación", 'C'}})};
        break;
    case Tipo::Clientes:
    case Tipo::Proveedores: {
        const bool clientes = tipo == Tipo::Clientes;
        d.Titulo = clientes ? QStringLiteral("Consulta de Clientes")
                            : QStringLiteral("Consulta de Proveedores");
        d.NombreDiseno = d.Titulo;
        d.Columnas = columnas({{"NUMERO", "Número", ' '},
                               {"RAZONSOC", "Razón Social", ' '},
                               {"DIRECCION", "Dirección", ' '},
                               {"LOCALIDAD", "Localidad", ' '},
                               {"CODPOSTAL", "Codigo Postal", 'C'}});
        // These captions are shared labels read when the grid is built, so they cannot stand in
        // the table of literals above.
        d.Columnas.push_back(columna(QStringLiteral("PROVINCIA"), EtiquetaJurisdiccion, 'C'));
        d.Columnas.push_back(columna(QStringLiteral("CUIT"), EtiquetaIdTributaria));
        d.Columnas.push_back(columna(QStringLiteral("AGRUPA"), QStringLiteral("Agrupamiento")));
        if (clientes) {
            d.Columnas.push_back(
                columna(QStringLiteral("FECINHAB"), QStringLiteral("Inhabilitación"), 'C'));
            // This column must stay tenth, at index 9, where DejoRespuesta looks for it.
            if (instalacion("RUMB"))
                d.Columnas.push_back(
                    columna(QStringLiteral("AUXILIAR1"), QStringLiteral("Facturación"), 'C'));
        }
        break;
    }
    case Tipo::Vendedores:
        d = {QStringLiteral("Consulta de Vendedores"), QStringLiteral("Consulta de Vendedores"),
             columnas({{"NUMERO", "Número", ' '},
                       {"APEYNOM", "Nombre y Apellido", ' '},
                       {"MAXDESC", "Max. Descuento", 'R'},
                       {"MODIFPREC", "Modifica Precios", 'C'}})};
        break;
    case Tipo::Tablas:
        d = {QStringLiteral("Seleccione el Código Correspondiente"),
             QStringLiteral("Consulta Tablas"),
             columnas({{"CODIGO", "Código", ' '}, {"DESCRIPCION", "Descripción", ' '}}), true};
        break;
    case Tipo::NotasPedido:
        d = {QStringLiteral("Consulta de Notas de Pedido"), QStringLiteral("Consulta Nota Pedido"),
             columnas({{"NUMERO", "Número", 'L'},
                       {"FECHAEMISION", "Emisión", 'C'},
                       {"FECHAVENCIMIENTO", "Vencimiento", 'C'},
                       {"CANTIDAD", "Cantidad", 'R'},
                       {"PRECIO", "Precio", 'R'},
                       {"IMPORTE", "Importe", 'R'},
                       {"SALDO", "SALDO", 'R'},
                       {"ESTADO", "Estado", 'C'},
                       {"AREA", "Area", 'L'},
                       {"NOMBRE", "Nombre", 'L'},
                       {"PROVEEDOR", "Proveedor", 'L'},
                       {"MONEDAORIG", "M.Origen", 'C'}})};
        break;
    case Tipo::Composiciones:
        d = {QStringLiteral("Consulta de Composiciones"),
             QStringLiteral("Consulta de Composiciones"),
             columnas({{"PRODUCTO", "Producto", ' '}, {"DESCRIP", "Descripción", ' '}})};
        break;
    case Tipo::Manifiestos:
        d = {QStringLiteral("Consulta de Manifiestos"), QStringLiteral("Consulta Manifiestos"),
             columnas({{"MANIFIESTO", "Manifiesto", ' '},
                       {"TIPOMANIF", "Tipo Manif.", ' '},
                       {"CLIENTE", "Generador", ' '},
                       {"RAZONSOC", "Razón Social", ' '},
                       {"NROREQ", "Nro.Requerim.", ' '},
                       {"ITEM", "Item", ' '},
                       {"ARTICULO", "Articulo", ' '},
                       {"CANTFRE", "Ca/Co/..", 'R', "#0.000"},
                       {"BULTFRE", "Kg/Lt/..", 'R', "#0.000"},
                       {"PROCESADO", "Proc.", ' '},
                       {"REMITO", "Pre-Factura", ' '},
                       {"FECHAREM", "Fecha PF", ' '},
                       {"CLIENTEREM", "Cliente", ' '},
                       {"RAZONSOCREM", "Razón Social", ' '}})};
        break;
    case Tipo::Contratos:
        d = {QStringLiteral("Consulta de Contratos"), QStringLiteral("Consulta Contratos"),
             columnas({{"NUMERO", "Número", 'L'},
                       {"DESCRIPCION", "Descripción", 'L'},
                       {"CLIENTE", "Cliente", 'L'},
                       {"RAZONSOCIAL", "Razón Social", 'L'}})};
        break;
    }
    return d;
}

// The names go into the statement unquoted, so a DataField must be a valid field of the kind's
// tables. For compositions the result is PRODUCTO,DESCRIP.
QString Campos(const std::vector<ColumnaGrilla> &columnas)
{
    QStringList campos;
    for (const ColumnaGrilla &c : columnas)
        if (!c.DataField.trimmed().isEmpty())
            campos << c.DataField;
    return campos.join(QLatin1Char(','));
}

bool ProcesaSQL(Tipo tipo, const Pedido &pedido, const std::vector<ColumnaGrilla> &columnas,
                EstadoGrilla &p)
{
    // The state may hold an earlier statement. Texts and values are cleared together, since a
    // value left over would shift the placeholders of the next one.
    p.select.clear();
    p.where.clear();
    p.filtro.clear();
    p.orden.clear();
    p.valoresWhere.clear();
    p.valoresFiltro.clear();
    if (tipo == Tipo::Ninguno)
        return false;
    // The coded table and the manifests write their own field lists and orders, so they leave
    // before the common path.
    if (tipo == Tipo::Tablas)
        return tablas(pedido, p);
    if (tipo == Tipo::Manifiestos) {
        manifiestos(pedido, p);
        return true;
    }

    // The order for the kinds whose case below sets no other.
    p.orden = QStringLiteral(" ORDER BY NUMERO");
    QString desde;
    const QString &modificador = pedido.Modificador;
    switch (tipo) {
    case Tipo::Articulos:
        desde = QStringLiteral(" FROM ARTICULO");
        if (modificador == QLatin1String("D"))
            agregoCondicion(p.where, QStringLiteral("(DESPACHO = 'S' OR PARTIDA = 'S')"));
        else if (modificador == QLatin1String("S"))
            agregoCondicion(p.where, QStringLiteral("NROSERIE = 'S'"));
        else if (modificador == QLatin1String("I"))
            agregoCondicion(p.where, QStringLiteral("INVENTARIO = 'S'"));
        else if (modificador == QLatin1String("F"))
            agregoCondicion(p.where, QStringLiteral("FACTURABLE = 'S'"));
        else if (modificador == QLatin1String("E"))
            agregoCondicion(p.where, QStringLiteral("MODIFDESCR = 'N'"));
        break;
    case Tipo::Clientes:
        desde = QStringLiteral(" FROM CLIENTES");
        // The join needs a second table, so both the table list and the where part are replaced.
        // Only customers with a row in SERVICIO are listed, once for each such row.
        if (modificador == QLatin1String("SE")) {
            desde = QStringLiteral(" FROM CLIENTES,SERVICIO");
            p.where = QStringLiteral(" WHERE CLIENTES.NUMERO=SERVICIO.CLIENTE");
        } else if (modificador == QLatin1String("F")) {
            agregoCondicion(p.where, QStringLiteral("FACTURABLE = 'S'"));
        }
        break;
    case Tipo::Proveedores:
        // The user's level is the ninth character of the profile, mid(8, 1).
        desde = QStringLiteral(" FROM PROVEEDO");
        // Only the suppliers whose level does not pass the user's.
        if (instalacion("KEMA"))
            p.where = QStringLiteral(" WHERE ") +
                      ClsProveedo::CondicionNivel(PerfilUsuario.mid(8, 1), p.valoresWhere) +
                      QLatin1Char(' ');
        break;
    case Tipo::Vendedores:
        desde = QStringLiteral(" FROM VENDEDOR");
        break;
    case Tipo::NotasPedido:
        desde = QStringLiteral(" FROM NOTAPEDIDO");
        p.orden = QStringLiteral(" ORDER BY PROVEEDOR,NUMERO");
        // Without a supplier the notes are listed whatever their state; with one, only those in
        // state 'A'.
        if (!pedido.Proveedor.trimmed().isEmpty()) {
            p.where = QStringLiteral(" WHERE PROVEEDOR=? AND ESTADO='A'");
            p.valoresWhere << pedido.Proveedor.trimmed();
        }
        break;
    case Tipo::Composiciones:
        // Both forms are outer joins, so a composition whose product has no article is still
        // listed, with an empty description. Oracle gets its (+) notation.
        if (RutinasBaseDatos::Base().BASE == QLatin1String("ORACLE")) {
            desde = QStringLiteral(" FROM COMPOSIC,ARTICULO");
            p.where = QStringLiteral(" WHERE COMPOSIC.PRODUCTO=ARTICULO.NUMERO(+) ");
        } else {
            desde = QStringLiteral(
                " FROM COMPOSIC LEFT JOIN ARTICULO ON COMPOSIC.PRODUCTO=ARTICULO.NUMERO ");
        }
        // Grouping by the same fields that are selected shows a product once, however many
        // component rows it has. It travels in the order part because GROUP BY must follow the
        // where part.
        p.orden =
            QStringLiteral(" GROUP BY ") + Campos(columnas) + QStringLiteral(" ORDER BY PRODUCTO");
        break;
    case Tipo::Contratos:
        desde = QStringLiteral(" FROM CONTRATOS");
        break;
    default:
        break;
    }
    p.select = QStringLiteral("SELECT ") + Campos(columnas) + desde;
    return true;
}

bool DejoRespuesta(Tipo tipo, const QStringList &textos)
{
    using RutinasGenerales::ParametrosNumero;
    using RutinasGenerales::ParametrosTexto;
    // A row with fewer texts than asked for gives empty ones instead of reading past the end.
    const auto texto = [&textos](int i) { return i < textos.size() ? textos[i] : QString(); };
    const QString codigo = texto(0).trimmed();
    // Tested before anything is written, so a refused row leaves the shared values intact.
    if (codigo.isEmpty())
        return false;
    CodigoConsulta = codigo;
    // A description longer than 200 characters is cut, so the slot holds exactly 200.
    ParametrosTexto[0] = texto(1).leftJustified(200, QLatin1Char(' '), true);
    if (tipo == Tipo::Clientes && instalacion("RUMB"))
        ParametrosTexto[9] = texto(9);
    // This runs after the general case and overwrites slot 0, so for a manifest it holds the
    // unpadded number and not the description. The text slots 7 and 8 are not touched.
    if (tipo == Tipo::Manifiestos) {
        for (int i = 0; i <= 6; ++i)
            ParametrosTexto[std::size_t(i)] = texto(i);
        ParametrosNumero[7] = RutinasGenerales::ConviertoNumero(texto(7));
        ParametrosNumero[8] = RutinasGenerales::ConviertoNumero(texto(8));
        for (int i = 9; i <= 13; ++i)
            ParametrosTexto[std::size_t(i)] = texto(i);
    }
    SubtipoConsulta.clear();
    return true;
}

} // namespace ConsultaGeneral
