/*
 * Prints one requisition by handing a document object to the shared paper run.
 * ImprimoRequerimiento settles whether to print, clears and fills the comment buffer, and only
 * then builds the document. The document reads articles and suppliers from the database once, at
 * construction. After that, Cabecera fills the numbered slots of header and foot, and CamposItem
 * those of one item, both from the session the caller keeps loaded. The comment travels through
 * the global TextoComentario, not through the document.
 */
#include "ImpresionRequerimiento.h"

#include "ClsArticulo.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "DocumentoBultosUnidades.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselTextos.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasSarvelCuentas.h"
#include "RutinasSarvelTiposComprobante.h"
#include "SesionRequerimiento.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "TextoComentario.h"

#include <memory>
#include <vector>

namespace Requerimientos {

namespace {

using CorridaComprobante::FilaCopia;

// CRLF becomes LF first so that no carriage return is left at the end of a piece. An empty text
// gives one empty line, and callers read with value(i), which returns an empty string past the
// last line.
QStringList renglones(const QString &texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

// The first 30 characters of a coded row's name; empty for an empty code.
QString nombreTablas(const char *prefijo, const QString &codigo)
{
    // Without this test the bare prefix would be looked up as if it were a code.
    if (codigo.trimmed().isEmpty())
        return {};
    // The name ends at 30 characters because other data may follow it: in the "SI811" rows,
    // ItemCompra.cpp reads a flag at index 30.
    return RutinasPemrin::LeoFuncionTablas(QLatin1String(prefijo) + codigo.trimmed())
        .left(30)
        .trimmed();
}

// The supplier's own code of the article; empty when it has none.
QString codigoDelProveedor(const QString &articulo, const QString &proveedor)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT NUMERO FROM DESCRIPCIONES WHERE ARTICULO = ? AND TIPO = 'P' AND "
                       "CLIPROV = ?"),
        {articulo, proveedor}, 3, 3, Gestion());
    return rst.Eof() ? QString() : rst.Texto(QStringLiteral("NUMERO")).trimmed();
}

// A row of the items table with an article, and what its slots read of the database once.
struct ItemImpreso
{
    // Row in the session's items table, not the position among the printed items.
    int fila = 0;
    std::unique_ptr<ClsArticulo> articulo; // none when no longer found
    std::unique_ptr<ClsProveedo> proveedor;
};

// Item numbers count only rows with an article: if rows 0 and 2 have one and row 1 has none, items
// 0 and 1 stand for rows 0 and 2. CamposItem goes back to the table through `fila`.
class DocumentoRequerimiento final : public DocumentoBultosUnidades
{
public:
    DocumentoRequerimiento(const SesionRequerimiento &s, bool nuevo)
        : DocumentoBultosUnidades(41), m_s(s), m_nuevo(nuevo)
    {
        leoItems();
    }

    CorridaComprobante::CopiasDocumento Copias() const override
    {
        return {QStringLiteral("RQ"), QStringLiteral("1"), QStringLiteral("A"), {}, {}, false};
    }
    QString Titulo() const override { return kTitulo; }
    // Only a new requisition with a number sets the mail datum and the PDF name. For a reprint or
    // a change the record is left untouched.
    void PreparoSalida(const FilaCopia &fila, RegistroListado &r) override
    {
        const QString numero = m_s.cabeza.NUMERO().trimmed();
        if (!m_nuevo || numero.isEmpty())
            return;
        r.DatosMail[0] = fila.nombre;
        // Department codes may hold any character: the name stays inside the PDF folder.
        r.PDFArchivo = RutinasGenerales::NombreArchivoSeguro(
            NombreDocumento(m_s.cabeza.Departamento().trimmed(), numero));
    }
    int CantidadItems() const override { return int(m_items.size()); }
    void CamposItem(int item, QStringList &a, QList<double> &n) override;

private:
    void leoItems();
    void Cabecera(QStringList &a, QList<double> &n) const override;
    QString valor(int fila, Columna c) const { return m_s.items(fila, c).trimmed(); }

    // Held by reference: the session must outlive the document and keep its rows in place, since
    // the items remember row numbers and read most texts at print time.
    const SesionRequerimiento &m_s;
    const bool m_nuevo;
    std::vector<ItemImpreso> m_items;
};

// The article and supplier are read here rather than in CamposItem, which may be asked for the
// same item again on another copy or a repeated run. `ultimaFila` is itself a valid row, hence the
// inclusive limit.
void DocumentoRequerimiento::leoItems()
{
    for (int f = 0; f <= m_s.ultimaFila; ++f) {
        const QString articulo = valor(f, kArticulo);
        if (articulo.isEmpty())
            continue;
        ItemImpreso it{f, std::make_unique<ClsArticulo>(), std::make_unique<ClsProveedo>()};
        it.articulo->setConexionActiva(Gestion());
        // An article that is not found does not drop the item: it still prints with the texts of
        // its row, without the slots that come from the article record.
        if (!it.articulo->Leer(articulo))
            it.articulo.reset();
        it.proveedor->setConexionActiva(Gestion());
        // A blank supplier code is settled before Leer is called, and ends like an unknown one,
        // with no supplier object.
        if (valor(f, kProveedor).isEmpty() || !it.proveedor->Leer(valor(f, kProveedor)))
            it.proveedor.reset();
        m_items.push_back(std::move(it));
    }
}

void DocumentoRequerimiento::Cabecera(QStringList &a, QList<double> &n) const
{
    // Lugar runs before the slots are written, because indexing a QStringList does not make it
    // grow.
    Lugar(a, n);
    const ClsReqcabeza &c = m_s.cabeza;
    a[0] = DatosGenerales.NombreEmpresa.left(40).trimmed();
    a[1] = c.Departamento().trimmed();
    a[2] = nombreTablas("SI781", c.Departamento());
    a[3] = Fila().nombre;
    // The number is padded to eight digits behind the first four characters of the branch: "0001"
    // and "123" give "000100000123", which is then formatted for the country.
    a[4] = RutinasDorsel::FormateoNumeroCorto(DatosGenerales.Sucursal.left(4) +
                                                  c.NUMERO().trimmed().rightJustified(8, u'0'),
                                              DatosGenerales.PAIS);
    a[5] =
        c.FECEMISION().isValid() ? c.FECEMISION().toString(QStringLiteral("dd/MM/yy")) : QString();
    a[6] = c.NPI().trimmed();
    for (int i = 0; i < 4; ++i)
        a[7 + i] = TextoComentario[std::size_t(i)];
    a[11] = Fila().copia.leyenda;
    // Four lines fit; further ones are not printed and missing ones leave their slot empty.
    const QStringList observaciones = renglones(c.OBSER());
    for (int i = 0; i < 4; ++i)
        a[12 + i] = observaciones.value(i);
    a[16] = m_s.creador;
    // The second approver takes precedence, the first is used when there is no second, and the
    // slot is empty without either.
    a[17] = !c.USRAPROB2().trimmed().isEmpty() ? c.USRAPROB2().trimmed() : c.USRAPROB1().trimmed();
}

void DocumentoRequerimiento::CamposItem(int item, QStringList &a, QList<double> &n)
{
    Lugar(a, n);
    const ItemImpreso &it = m_items[std::size_t(item)];
    const int f = it.fila;
    QString nombre, funcion;
    a[1] = valor(f, kArticulo);
    a[2] = valor(f, kDescripcion);
    // Starts at 0 so that n[3] has a defined value even if the presentation lookup sets nothing.
    double porBulto = 0;
    RutinasSarvel::LeoPresentacion(valor(f, kPresentacion), nombre, porBulto, false, funcion);
    a[3] = nombre.trimmed();
    if (it.articulo) {
        const ClsArticulo &art = *it.articulo;
        CamposArticulo(art, a);
    }
    a[11] = valor(f, kProveedor);
    a[12] = valor(f, kItem);
    a[13] = valor(f, kVencimiento);
    if (it.proveedor) {
        const ClsProveedo &p = *it.proveedor;
        a[14] = p.RAZONSOC().trimmed();
        a[15] = p.DIRECCION().trimmed();
        a[16] = p.LOCALIDAD().trimmed();
        a[17] = p.CODPOSTAL().trimmed();
        a[18] = p.TELEFONOS().trimmed();
        QStringList auxiliares;
        RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("P"), p, auxiliares);
        // Copies at most four auxiliary fields, and fewer when the supplier brings a shorter list.
        for (int i = 0; i < 4 && i < auxiliares.size(); ++i)
            a[19 + i] = auxiliares.at(i);
        // Uses slots 1 and 11, so it must come after they are filled. Unlike the supplier record,
        // this code is queried on each call.
        a[23] = codigoDelProveedor(a[1], a[11]);
    }
    a[24] = valor(f, kSector);
    a[25] = nombreTablas("SI751", a[24]);
    a[26] = valor(f, kComprador);
    a[27] = nombreTablas("SI811", a[26]);
    a[28] = valor(f, kSolicitante);
    // Read without `valor`, whose trimming would remove leading line breaks: "\nX" must print X on
    // the second line, not the first.
    const QStringList adicional = renglones(m_s.items(f, kDesAdic));
    for (int i = 0; i < 3; ++i)
        a[29 + i] = adicional.value(i);
    QString cuenta = valor(f, kImputacion);
    a[32] = cuenta;
    if (!cuenta.isEmpty())
        a[33] = RutinasSarvel::LeoCuentaContable(cuenta).Nombre.trimmed();
    QString centro = valor(f, kCCostos);
    // `nombre` serves several lookups, so it is emptied before this one and the next; otherwise a
    // code without a name could print the name found before it.
    nombre.clear();
    RutinasSarvel::LeoCentroCostos(centro, nombre, false);
    a[34] = centro;
    a[35] = nombre.trimmed();
    QString area = valor(f, kANegocio);
    nombre.clear();
    RutinasSarvel::LeoAreaNegocio(area, nombre, false);
    a[36] = area;
    a[37] = nombre.trimmed();
    n[1] = RutinasGenerales::ConviertoNumero(m_s.items(f, kBultos));
    n[2] = RutinasGenerales::ConviertoNumero(m_s.items(f, kCantidad));
    n[3] = porBulto;
}

} // namespace

// Joins the parts as given, with no trimming or padding: "12" and "345" give "RQ12-345".
// Characters unfit for a file name are handled by PreparoSalida.
QString NombreDocumento(const QString &departamento, const QString &numero)
{
    return QStringLiteral("RQ") + departamento + QLatin1Char('-') + numero;
}

void ImprimoRequerimiento(const SesionRequerimiento &s, const QString &modo,
                          const std::function<void()> &pidoComentario)
{
    if (!RutinasDorsel::ExistenCopiasComprobante(QStringLiteral("RQ"), QStringLiteral("1")))
        return;
    // Anything but an explicit yes ends here, and the default answer is No. Other modes skip the
    // question.
    if (modo == QLatin1String("M") &&
        Dialogos::MsgBox(QStringLiteral("Desea Reimprimir el Comprobante ?."),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // The buffer is global, so it is emptied even when no dialog follows; otherwise the comment of
    // an earlier print would appear on this one.
    TextoComentario.fill(QString());
    // Calling an empty std::function throws, so a caller without a dialog simply prints with no
    // comment.
    if (pidoComentario)
        pidoComentario();
    DocumentoRequerimiento documento(s, modo == QLatin1String("N"));
    CorridaComprobante::ImprimoEnPapel(documento);
}

} // namespace Requerimientos
