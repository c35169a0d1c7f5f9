#include "CorridaAsientos.h"

#include "ApoyoRutinas.h"
#include "ArchivoAsientos.h"
#include "ArchivosDeSalida.h"
#include "CierreAsientos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasPemrinAsientos.h"
#include "TablasFilas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryFile>

namespace CorridaAsientos {

namespace {

using ArchivoAsientos::Encabezado;
using ArchivoAsientos::Escritor;
using ArchivoAsientos::Linea;
using ExportacionAsientos::ComprobanteProveedor;
using ExportacionAsientos::Lado;
using ExportacionAsientos::Renglon;

constexpr int kIdentidad = CierreAsientos::kLargoIdentidad;

const QString kTitulo = QStringLiteral("Generación Asiento Contable");

struct Lados
{
    QString fila;    // the side's settings row of the general data
    QString archivo; // the origin written in the entry file
    QString importe; // the origin the import is given
    PeriodoArea *periodo;
};

Lados lados(Lado lado)
{
    switch (lado) {
    case Lado::Proveedores:
        return {QStringLiteral("SI00151"), QStringLiteral("PR"), QStringLiteral("PR"),
                &DatosGenerales.PeriodoProveedores};
    case Lado::Stock:
        return {QStringLiteral("SI00153"), QStringLiteral("ST"), QStringLiteral("ST"),
                &DatosGenerales.PeriodoStock};
    case Lado::Clientes:
        break;
    }
    return {QStringLiteral("SI00150"), QStringLiteral("CL"), QStringLiteral("CC"),
            &DatosGenerales.PeriodoClientes};
}

// Positions of a settings row written, its other positions kept (100 blanks when it is new).
bool graboPosiciones(const QString &clave, const QList<std::pair<int, QString>> &piezas)
{
    QString funcion = RutinasPemrin::LeoFuncionTablas(clave).leftJustified(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : piezas)
        funcion.replace(posicion - 1, texto.size(), texto);
    return !RutinasPemrin::GraboFuncionTablas(clave, funcion).isEmpty();
}

QString textoDelTercero(const QString &nombre, const QString &tercero)
{
    return nombre.trimmed() + QLatin1Char(' ') + tercero.trimmed();
}

Linea lineaDe(const Renglon &r, int lado)
{
    Linea l;
    l.lado = r.clave.mid(lado, 1);
    l.cuenta = r.clave.mid(lado + 1, 12);
    l.centro = r.clave.mid(lado + 13, 12);
    l.area = r.clave.mid(lado + 25, 12);
    l.local = r.ml;
    l.extranjera = r.me;
    return l;
}

class Corrida
{
public:
    Corrida(const Pedido &p, const ExportacionAsientos::Sigo &sigo, ListadoAsiento *listado,
            const ExportacionAsientos::Sigo &sigoListado)
        : m_p(p), m_lectura(p.lectura), m_lados(lados(p.lectura.lado)), m_sigo(sigo),
          m_listado(listado), m_sigoListado(sigoListado),
          // A summarised supplier entry is listed once it is written whole.
          m_listoAlEscribir(!(p.lectura.lado == Lado::Proveedores && p.lectura.resumido)),
          m_archivos(p.lectura.titulo), m_numero(p.numero)
    {
        // The generated condition applies only when the entries go into the accounting
        // program from here.
        m_lectura.directo = directo();
        m_buffer.open(QIODevice::WriteOnly);
    }

    Resultado ejecuto();
    // The listing was given up before its end: what it printed is discarded.
    bool ListadoAbandonado() const { return m_listadoAbandonado; }

private:
    bool directo() const { return m_p.asientoDirecto && m_p.formato > 4; }
    bool sigo()
    {
        if (m_sigo())
            return true;
        m_cancelado = true;
        return false;
    }
    bool siguienteNumero();
    Encabezado encabezado(const QDate &fechaDocumento) const;
    void referencia(Encabezado &e, Linea &l, const QString &codigo, const QString &letra,
                    const QString &sucursal, const QString &numero) const;
    bool escriboProveedor(const ComprobanteProveedor &c, Renglon r, const QString &concepto,
                          bool primera);
    bool escriboAsientos(std::vector<Renglon> &lineas, int lado, bool abierto);
    bool escribo(const Encabezado &e, const Linea &l);
    bool listo(const Encabezado &e, const Linea &l);
    bool listoTabla(const std::vector<Renglon> &lineas, int lado);
    bool importo();
    bool guardoArchivo();
    bool guardoPeriodo();

    const Pedido &m_p;
    ExportacionAsientos::Pedido m_lectura;
    const Lados m_lados;
    const ExportacionAsientos::Sigo &m_sigo;
    ListadoAsiento *m_listado;
    const ExportacionAsientos::Sigo &m_sigoListado;
    const bool m_listoAlEscribir;
    bool m_listadoAbandonado = false;
    // The entry of the last line written, for the listing's trailer.
    QDate m_fechaUltimo;
    QString m_numeroUltimo;
    // The file is opened (its name checked) before anything is read, and written whole from
    // the buffer, which the import also reads, at the end.
    ArchivosDeSalida m_archivos;
    QIODevice *m_archivo = nullptr;
    QBuffer m_buffer;
    std::unique_ptr<Escritor> m_escritor;
    QString m_numero;
    bool m_primerAsiento = true;
    bool m_cancelado = false;
};

bool Corrida::siguienteNumero()
{
    const std::optional<QString> siguiente =
        CierreAsientos::SiguienteAsiento(m_numero, m_p.prefijo);
    if (!siguiente) {
        Dialogos::MsgBox(QStringLiteral("No quedan números de asiento para el prefijo ") +
                             m_p.prefijo.trimmed() + QLatin1Char('.'),
                         Dialogos::Icono::Critico, m_p.lectura.titulo);
        return false;
    }
    m_numero = *siguiente;
    return true;
}

Encabezado Corrida::encabezado(const QDate &fechaDocumento) const
{
    Encabezado e;
    e.numero = m_numero;
    e.texto = m_p.texto;
    e.origen = m_lados.archivo;
    const bool resumido = m_p.lectura.resumido;
    e.fecha = resumido || m_p.fechaUnica ? m_p.fechaAsiento : fechaDocumento;
    e.fechaDocumento = resumido ? e.fecha : fechaDocumento;
    return e;
}

// The voucher reference of an entry and of its lines: the window's in a summarised run, else
// the document's.
void Corrida::referencia(Encabezado &e, Linea &l, const QString &codigo, const QString &letra,
                         const QString &sucursal, const QString &numero) const
{
    if (m_p.lectura.resumido) {
        e.codigo = l.codigo = m_p.codigoRenglones;
        e.casa = l.casa = m_p.sucursalRenglones;
        e.comprobante = l.comprobante = m_p.numeroRenglones;
        return;
    }
    e.codigo = l.codigo = codigo;
    e.letra = l.letra = letra;
    e.casa = l.casa = sucursal;
    e.comprobante = l.comprobante = numero;
}

bool Corrida::escriboProveedor(const ComprobanteProveedor &c, Renglon r, const QString &concepto,
                               bool primera)
{
    CierreAsientos::Normalizo(r, CierreAsientos::kLadoProveedores);
    Linea l = lineaDe(r, CierreAsientos::kLadoProveedores);
    l.concepto = concepto;
    Encabezado e = encabezado(c.fecha);
    referencia(e, l, c.codigo, c.letra, c.sucursal, c.numero);
    if (primera) {
        // Each voucher that writes lines is an entry of its own, numbered after the previous.
        if (!m_primerAsiento && !siguienteNumero())
            return false;
        m_primerAsiento = false;
        e.numero = m_numero;
        e.tercero = c.proveedor;
        if (e.texto.trimmed().isEmpty())
            e.texto = textoDelTercero(c.nombre, c.proveedor);
        if (!m_escritor->Empiezo(e))
            return false;
    }
    return escribo(e, l);
}

// The line written and, but in a summarised supplier run, listed.
bool Corrida::escribo(const Encabezado &e, const Linea &l)
{
    if (!m_escritor->Escribo(l))
        return false;
    m_fechaUltimo = e.fecha;
    m_numeroUltimo = e.numero;
    return !m_listoAlEscribir || listo(e, l);
}

// The last page asked for ends the listing alone; an output stopped or failed cancels the run.
bool Corrida::listo(const Encabezado &e, const Linea &l)
{
    if (!m_listado || m_listado->UltimaHoja() ||
        m_listado->Imprimo({l.cuenta, l.centro, l.area, l.lado, l.local, l.extranjera, e.fecha,
                            e.numero, l.codigo, l.comprobante, l.concepto}) ||
        m_listado->UltimaHoja())
        return true;
    m_cancelado = true;
    return false;
}

// The written entry's lines listed in key order, the user asked before each whether to go on:
// false when the listing was given up (the records stand) or its output stopped.
bool Corrida::listoTabla(const std::vector<Renglon> &lineas, int lado)
{
    for (const Renglon &r : lineas) {
        if (r.ml == 0 && r.me == 0)
            continue;
        if (m_sigoListado && !m_sigoListado()) {
            m_listadoAbandonado = true;
            return false;
        }
        Linea l = lineaDe(r, lado);
        Encabezado e = encabezado(m_p.fechaAsiento);
        referencia(e, l, {}, {}, {}, {});
        if (!listo(e, l))
            return false;
    }
    return true;
}

// The closed lines written as entries: one for a summarised run, else one per document
// identity, numbered from the first; lines whose amounts are both zero are left out.
bool Corrida::escriboAsientos(std::vector<Renglon> &lineas, int lado, bool abierto)
{
    const bool proveedores = lado == CierreAsientos::kLadoProveedores;
    const bool resumido = m_p.lectura.resumido;
    // The identity remembered at the start is the first line's, written or not.
    QString actual = lineas.empty() ? QString() : lineas.front().clave.left(kIdentidad);
    for (const Renglon &r : lineas) {
        if (r.ml == 0 && r.me == 0)
            continue;
        const QString identidad = proveedores ? QString() : r.clave.left(kIdentidad);
        if (!resumido && identidad != actual) {
            if (!siguienteNumero())
                return false;
            actual = identidad;
            abierto = false;
        }
        Linea l = lineaDe(r, lado);
        Encabezado e = encabezado(r.fechaComprobante);
        referencia(e, l, identidad.mid(6, 2), identidad.mid(8, 1), identidad.mid(9, 4),
                   identidad.mid(14, 8));
        if (!abierto) {
            if (!resumido && m_p.lectura.lado == Lado::Clientes) {
                e.tercero = r.tercero;
                if (e.texto.trimmed().isEmpty())
                    e.texto = textoDelTercero(r.nombre, r.tercero);
            }
            if (!m_escritor->Empiezo(e))
                return false;
            abierto = true;
        }
        if (!escribo(e, l))
            return false;
    }
    return true;
}

// The entries loaded into the accounting database from a copy beside the file, so that the
// file itself is only named once they are in.
bool Corrida::importo()
{
    QTemporaryFile copia(QFileInfo(m_p.archivo).absolutePath() + QStringLiteral("/ASIENTO-XXXXXX"));
    const QByteArray &datos = m_buffer.data();
    if (!copia.open() || copia.write(datos) != datos.size() || !copia.flush()) {
        Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + copia.fileName() +
                             QStringLiteral(": ") + copia.errorString(),
                         Dialogos::Icono::Critico, m_p.lectura.titulo);
        return false;
    }
    copia.close();
    return RutinasPemrin::ImportoAsientosContables(m_lados.importe, QString::number(m_p.formato),
                                                   copia.fileName(), m_p.renumera);
}

// The file named only now, in place of an old one of the same name.
bool Corrida::guardoArchivo()
{
    return m_archivo->write(m_buffer.data()) == m_buffer.data().size() && m_archivos.Confirmo();
}

// The period exported becomes the side's default one, with its branch-8888 choice.
bool Corrida::guardoPeriodo()
{
    const QString incluye = m_p.lectura.incluyo8888 ? QStringLiteral("S") : QStringLiteral("N");
    if (!graboPosiciones(m_lados.fila,
                         {{19, m_p.lectura.desde.toString(QStringLiteral("yyyyMMdd"))},
                          {27, m_p.lectura.hasta.toString(QStringLiteral("yyyyMMdd"))},
                          {41, incluye}}))
        return false;
    m_lados.periodo->AsientoDesde = m_p.lectura.desde;
    m_lados.periodo->AsientoHasta = m_p.lectura.hasta;
    m_lados.periodo->Incluye8888 = incluye;
    return true;
}

Resultado Corrida::ejecuto()
{
    if (m_p.formato == 3 && !ArchivoAsientos::NivelCentroCostosValido(m_p.lectura.titulo))
        return Resultado::Fallo;
    m_archivo = m_archivos.Abro(m_p.archivo);
    if (!m_archivo)
        return Resultado::Fallo;
    m_escritor = std::make_unique<Escritor>(m_buffer, m_p.formato);
    const bool proveedores = m_p.lectura.lado == Lado::Proveedores;
    const int lado = proveedores ? CierreAsientos::kLadoProveedores : CierreAsientos::kLadoClientes;

    ExportacionAsientos::Lectura lectura(
        m_lectura, [this] { return sigo(); },
        [this](const ComprobanteProveedor &c, const Renglon &r, const QString &concepto,
               bool primera) { return escriboProveedor(c, r, concepto, primera); });
    if (!lectura.Leo())
        return m_cancelado ? Resultado::Cancelado : Resultado::Fallo;

    std::vector<Renglon> lineas;
    if (!proveedores || m_p.lectura.resumido) {
        if (!proveedores && m_p.lectura.resumido && !lectura.ClaveMayorVenta().isEmpty())
            CierreAsientos::AgregoDiferencia(
                lectura.Renglones(), lectura.ClaveMayorVenta(),
                ApoyoRutinas::RedondeoML(lectura.NetoComprobantes(0) - lectura.NetoItems(0)),
                RutinasGenerales::RedondeoDosDecimales(lectura.NetoComprobantes(1) -
                                                       lectura.NetoItems(1)));
        lineas = CierreAsientos::Ordeno(lectura.Renglones(), lado);
        if (!proveedores)
            CierreAsientos::Balanceo(lineas, m_p.lectura.resumido, lado);
        // A summarised supplier run writes its header once a voucher took part, even when
        // every line is zero.
        const bool cabecera = proveedores && lectura.Participantes() > 0;
        if (cabecera) {
            Encabezado e = encabezado(m_p.fechaAsiento);
            Linea l;
            referencia(e, l, {}, {}, {}, {});
            if (!m_escritor->Empiezo(e))
                return Resultado::Fallo;
        }
        if (!escriboAsientos(lineas, lado, cabecera))
            return m_cancelado ? Resultado::Cancelado : Resultado::Fallo;
    }
    if (m_escritor->Registros() == 0)
        return Resultado::Fallo;
    if (!m_listoAlEscribir && m_listado && !listoTabla(lineas, lado)) {
        if (!m_listadoAbandonado)
            return Resultado::Cancelado;
        // Given up, the listing ends the run with the entry written as it stands.
        return guardoArchivo() && guardoPeriodo() ? Resultado::Exito : Resultado::Fallo;
    }
    if (m_listado && m_listado->Impreso())
        m_listado->Totales({m_fechaUltimo, m_numeroUltimo, m_p.codigoRenglones,
                            m_p.numeroRenglones, m_p.archivo, m_p.texto});

    if (!CierreAsientos::Balancea(lineas, lado))
        Dialogos::MsgBox(m_p.lectura.resumido ? QStringLiteral("Asiento NO Balancea")
                                              : QStringLiteral("Asiento(s) NO Balancea(n)"),
                         Dialogos::Icono::Critico, m_p.lectura.titulo);

    if (directo()) {
        if (Dialogos::MsgBox(QStringLiteral("Preparado para Importar en Contabilidad.\n\n"
                                            "Continua Importación?"),
                             Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::Si) != Dialogos::Respuesta::Si ||
            !importo())
            return Resultado::Fallo;
        if (!m_p.lectura.resumido && !ExportacionAsientos::MarcoGenerados(lectura.Escritos())) {
            // The entries are in the accounting program: the file that holds them stays.
            Dialogos::MsgBox(QStringLiteral("Los asientos se importaron en Contabilidad pero los "
                                            "comprobantes no se marcaron como generados."),
                             Dialogos::Icono::Critico, m_p.lectura.titulo);
            guardoArchivo();
            return Resultado::Fallo;
        }
    }
    return guardoArchivo() && guardoPeriodo() ? Resultado::Exito : Resultado::Fallo;
}

} // namespace

ListadoAsiento::Forma FormaListado(const Pedido &pedido, const QString &leyendaCodigos)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const ExportacionAsientos::Pedido &l = pedido.lectura;
    const bool proveedores = l.lado == Lado::Proveedores;
    return {.titulo = l.titulo,
            .rangoFechas = QStringLiteral("Desde-Hasta Fecha     : ") + l.desde.toString(formato) +
                           QStringLiteral(" - ") + l.hasta.toString(formato),
            .rangoCodigos = QStringLiteral("Codigos de Movimiento : ") + leyendaCodigos,
            .largoNombre = 27,
            .largoNombreCentro = 30,
            .celdaTotal = proveedores ? 9 : 8,
            // Supplier lines are added as they come; the others' totals are rounded.
            .redondeo = !proveedores};
}

Resultado Ejecuto(const Pedido &pedido, const ExportacionAsientos::Sigo &sigo,
                  ListadoAsiento *listado, const ExportacionAsientos::Sigo &sigoListado)
{
    Corrida corrida(pedido, sigo, listado, sigoListado);
    const Resultado r = corrida.ejecuto();
    // What was listed stands unless the run was cancelled, the import refused included.
    if (listado)
        listado->Termino(r != Resultado::Cancelado && !corrida.ListadoAbandonado() &&
                         listado->Impreso());
    // The format chosen is kept whatever the outcome.
    graboPosiciones(QStringLiteral("SI00113"), {{1, QString::number(pedido.formato)}});
    return r;
}

} // namespace CorridaAsientos
