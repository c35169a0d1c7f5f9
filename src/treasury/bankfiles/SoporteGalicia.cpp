#include "SoporteGalicia.h"

#include "ArchivosDeSalida.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"
#include "TablasFilas.h"

#include <QIODevice>

#include <array>
#include <cmath>

namespace SoporteGalicia {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

namespace {

const QString kFecha = QStringLiteral("ddMMyyyy");

RF::Tabla chequeComun()
{
    return {240,
            {RF::Constante(1, QStringLiteral("PD")), RF::Ceros(3, 3), RF::Centavos(6, 17),
             RF::Texto(23, 3), RF::Texto(26, 50), RF::Texto(76, 30), RF::Texto(106, 20),
             RF::Constante(126, QStringLiteral("000000")), RF::Texto(132, 15), RF::Texto(147, 11),
             RF::Constante(158, QStringLiteral("00")), RF::Texto(160, 2), RF::Texto(162, 8),
             RF::Texto(170, 41), RF::Texto(211, 1), RF::Texto(212, 17),
             RF::Constante(229, QStringLiteral("20")), RF::Fecha(231, 8, kFecha),
             RF::Constante(239, QStringLiteral("00"))}};
}

RF::Tabla chequeOffice()
{
    return {320,
            {RF::Constante(1, QStringLiteral("PD")),
             RF::Ceros(3, 6),
             RF::Centavos(9, 17),
             RF::Texto(26, 3),
             RF::Texto(29, 50),
             RF::Texto(79, 30),
             RF::Texto(109, 20),
             RF::Texto(129, 6),
             RF::Texto(135, 15),
             RF::Texto(150, 11),
             RF::Constante(161, QStringLiteral("00")),
             RF::Texto(163, 2),
             RF::Texto(165, 8),
             RF::Texto(173, 41),
             RF::Constante(214, QStringLiteral("2")),
             RF::Texto(215, 25),
             RF::Constante(240, QStringLiteral("20")),
             RF::Texto(242, 16),
             RF::Texto(258, 35),
             RF::Constante(293, QStringLiteral("001")),
             RF::Fecha(296, 8, kFecha),
             RF::Constante(304, QStringLiteral("00")),
             RF::Constante(306, QStringLiteral("1")),
             RF::Texto(307, 14)}};
}

RF::Tabla acreditacionComun()
{
    return {240,
            {RF::Constante(1, QStringLiteral("PD")), RF::Ceros(3, 3), RF::Centavos(6, 17),
             RF::Texto(23, 14), RF::Texto(37, 2), RF::Texto(39, 50), RF::Texto(89, 30),
             RF::Texto(119, 20), RF::Constante(139, QStringLiteral("000000")), RF::Texto(145, 15),
             RF::Texto(160, 11), RF::Texto(171, 17), RF::Constante(188, QStringLiteral("3")),
             RF::Texto(189, 52)}};
}

RF::Tabla acreditacionOffice()
{
    return {320,
            {RF::Constante(1, QStringLiteral("PD")), RF::Ceros(3, 6), RF::Centavos(9, 17),
             RF::Texto(26, 14), RF::Texto(40, 2), RF::Texto(42, 50), RF::Texto(92, 30),
             RF::Texto(122, 20), RF::Texto(142, 6), RF::Texto(148, 15), RF::Texto(163, 11),
             RF::Texto(174, 25), RF::Constante(199, QStringLiteral("3")), RF::Texto(200, 121)}};
}

RF::Tabla transferencia()
{
    return {150,
            {RF::Texto(1, 16), RF::Texto(17, 11), RF::Fecha(28, 8, QStringLiteral("yyyyMMdd")),
             RF::Texto(36, 14), RF::Texto(50, 26), RF::Constante(76, QStringLiteral("322")),
             RF::Centavos(79, 10), RF::Texto(89, 15), RF::Texto(104, 22),
             RF::Fecha(126, 8, QStringLiteral("yyyyMMdd")), RF::Texto(134, 17)}};
}

} // namespace

const RF::Tabla &Linea(Clase clase, bool office)
{
    static const RF::Tabla cc = chequeComun(), co = chequeOffice(), ac = acreditacionComun(),
                           ao = acreditacionOffice(), tr = transferencia();
    switch (clase) {
    case Clase::Cheque:
    case Clase::ChequeDiferido:
        return office ? co : cc;
    case Clase::Acreditacion:
        return office ? ao : ac;
    case Clase::Transferencia:
        break;
    }
    return tr;
}

const RF::Tabla &Cabecera(bool office)
{
    static const RF::Tabla comun{
        240,
        {RF::Constante(1, QStringLiteral("PC")), RF::Texto(3, 1), RF::Texto(4, 2),
         RF::Fecha(6, 4, QStringLiteral("ddMM")), RF::Texto(10, 2), RF::Fecha(12, 8, kFecha),
         RF::Texto(20, 14), RF::Texto(34, 40), RF::Ceros(74, 3), RF::Centavos(77, 17),
         RF::Fecha(94, 8, kFecha), RF::Fecha(102, 8, kFecha),
         RF::Constante(110, QStringLiteral("000")), RF::Constante(113, QStringLiteral("00")),
         RF::Constante(115, QStringLiteral("0")), RF::Texto(116, 125)}};
    static const RF::Tabla conOffice{
        320,
        {RF::Constante(1, QStringLiteral("PC")), RF::Texto(3, 1), RF::Texto(4, 2),
         RF::Fecha(6, 4, QStringLiteral("ddMM")), RF::Texto(10, 2), RF::Fecha(12, 8, kFecha),
         RF::Texto(20, 14), RF::Texto(34, 40), RF::Ceros(74, 6), RF::Centavos(80, 17),
         RF::Fecha(97, 8, kFecha), RF::Fecha(105, 8, kFecha), RF::Texto(113, 3),
         RF::Constante(116, QString(54, u'0')), RF::Constante(170, QStringLiteral("001")),
         RF::Constante(173, QString(22, u'0')), RF::Constante(195, QStringLiteral("GOF")),
         RF::Texto(198, 123)}};
    return office ? conOffice : comun;
}

const RF::Tabla &CabeceraTransferencias()
{
    static const RF::Tabla t{150,
                             {RF::Constante(1, QStringLiteral("*CP")), RF::Texto(4, 6),
                              RF::Texto(10, 11), RF::Texto(21, 14), RF::Texto(35, 26),
                              RF::Centavos(61, 10), RF::Fecha(71, 8, QStringLiteral("yyyyMMdd")),
                              RF::Texto(79, 72)}};
    return t;
}

const RF::Tabla &PieTransferencias()
{
    static const RF::Tabla t{150,
                             {RF::Constante(1, QStringLiteral("*F")), RF::Texto(3, 6),
                              RF::Ceros(9, 7), RF::Texto(16, 135)}};
    return t;
}

QString Archivo(Clase clase)
{
    switch (clase) {
    case Clase::Cheque:
        return QStringLiteral("CHEQUES.TXT");
    case Clase::ChequeDiferido:
        return QStringLiteral("CHEQUESD.TXT");
    case Clase::Acreditacion:
        return QStringLiteral("ACREDITA.TXT");
    case Clase::Transferencia:
        break;
    }
    return QStringLiteral("TRANSFBA.TXT");
}

namespace {

int numeroDe(const QString &funcion)
{
    return funcion.mid(26, 2).trimmed().toInt();
}

// What a kind's file gathers during the run.
struct Tipo
{
    QByteArray lineas;
    qint64 cuenta = 0, centavos = 0;
    QDate primera, segunda; // the header's dates, from the first line
};

class EscrituraGalicia final : public SoporteBancos::EscrituraBanco<Parametros>
{
public:
    EscrituraGalicia(SoporteBancos::Corrida &c, const Parametros &p)
        : EscrituraBanco(c, p), m_fila(RutinasPemrin::LeoFuncionTablas(kClave)),
          m_numero(numeroDe(m_fila))
    {
    }

    bool Preparo()
    {
        return m_c.CerosParametro(m_p.nroCliente, 14, "El número de cuenta", m_cliente) &&
               m_c.CerosParametro(m_p.empresaTB, 6, "El código de empresa para transferencias",
                                  m_empresaTB) &&
               m_c.CerosParametro(RutinasSoporte::CBUDeLaEmpresa(m_p.cbu), 26, "La C.B.U.", m_cbu);
    }

    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) {
            return rst.Texto(QLatin1String(campo)).trimmed();
        };
        const QString pais = DatosGenerales.PAIS;
        const QString forma = texto("FORMAPAGO");
        const bool comun = texto("CODCOMP") == m_c.pedido().codigos.value(0).trimmed();
        const Clase clase = forma == QLatin1String("AC")   ? Clase::Acreditacion
                            : forma == QLatin1String("AB") ? Clase::Transferencia
                            : comun                        ? Clase::Cheque
                                                           : Clase::ChequeDiferido;
        const double importe = rst.Fields(QStringLiteral("IMPLOCAL")).toDouble();
        const qint64 centavos = std::llround(importe * 100);
        const double redondeado = static_cast<double>(centavos) / 100;
        const QString cuitTexto = rst.Texto(QStringLiteral("CUIT")).left(13).leftJustified(13);
        const QString documento = RutinasGenerales::DejoSoloDigitos(cuitTexto, pais);
        const QString cuenta = texto("CUENTAP");
        const QString nombre = texto("RAZONSOC");
        QString beneficiario = texto("ORDENCHEQF");
        if (beneficiario.isEmpty())
            beneficiario = nombre;
        const QString comprobante = RutinasDorsel::FormateoNumeroComprobante(
            rst.Texto(QStringLiteral("CASA")) + rst.Texto(QStringLiteral("NUMERO")), pais);
        const QDate emision = rst.Fields(QStringLiteral("FECHA")).toDate();
        const QDate vence = rst.Fields(QStringLiteral("FVTO")).toDate();
        const QDate hoy = m_c.pedido().fecha;
        const QDate pago = !vence.isValid() || vence < hoy ? hoy : vence;
        const bool office = m_p.office;
        Tipo &tipo = m_tipos[static_cast<int>(clase)];
        const qint64 orden = tipo.cuenta + 1;

        std::vector<RF::Valor> valores;
        QString cuentaListado = cuenta;
        QDate fechaListado = pago;
        const QString casa2 = rst.Texto(QStringLiteral("CASA")).trimmed().right(2);
        const QString numero = rst.Texto(QStringLiteral("NUMERO")).trimmed();
        const QString direccion = texto("DIRECCION"), localidad = texto("LOCALIDAD");
        const QString postal = texto("CODPOSTAL");
        if (clase == Clase::Cheque || clase == Clase::ChequeDiferido) {
            const std::optional<QString> sucursal = RutinasSoporte::Ceros(cuenta.left(3), 3);
            const QDate fecha = clase == Clase::Cheque ? pago : vence;
            fechaListado = fecha;
            if (m_sucursal.isEmpty())
                m_sucursal = *sucursal;
            if (office)
                valores = {{},          orden,  redondeado, *sucursal, beneficiario, direccion,
                           localidad,   postal, {},         documento, {},           casa2,
                           numero,      {},     {},         {},        {},           {},
                           comprobante, {},     fecha,      {},        {},           {}};
            else
                valores = {
                    {},        orden,     redondeado, *sucursal, beneficiario,
                    direccion, localidad, {},         {},        documento,
                    {},        casa2,     numero,     {},        m_p.condicion.trimmed().left(1),
                    {},        {},        fecha,      {}};
            if (tipo.cuenta == 0) {
                tipo.primera = office && clase == Clase::Cheque           ? pago
                               : office && clase == Clase::ChequeDiferido ? vence
                                                                          : emision;
                tipo.segunda = emision;
            }
        } else if (clase == Clase::Acreditacion) {
            const std::optional<QString> nro = RutinasSoporte::Ceros(cuenta.mid(2), 14);
            if (!nro) {
                m_c.NoCabe(&rst, false,
                           QStringLiteral("la cuenta del proveedor tiene más de 14 dígitos."));
                return std::nullopt;
            }
            fechaListado = vence;
            if (office)
                valores = {{},        orden,     redondeado, *nro,        cuenta.left(2), nombre,
                           direccion, localidad, postal,     comprobante, documento};
            else
                valores = {{},        orden,     redondeado, *nro,        cuenta.left(2), nombre,
                           direccion, localidad, {},         comprobante, documento};
            if (tipo.cuenta == 0)
                tipo.primera = tipo.segunda = emision;
        } else {
            const QString digitos = RutinasGenerales::DejoSoloDigitos(cuenta, pais);
            const std::optional<QString> cbu =
                RutinasSoporte::Ceros(RutinasSoporte::CBUa26Carateres(digitos), 26);
            const std::optional<QString> cuit11 = RutinasSoporte::Ceros(documento, 11);
            if (!cbu || !cuit11) {
                m_c.NoCabe(&rst, false,
                           !cbu ? QStringLiteral("la C.B.U. del proveedor tiene más de 26 dígitos.")
                                : QStringLiteral("la C.U.I.T. tiene más de 11 dígitos."));
                return std::nullopt;
            }
            const QString galicia = cbu->startsWith(QStringLiteral("0007"))
                                        ? RutinasSoporte::CuentaGalicia(*cbu)
                                        : QStringLiteral(" ") + QString(13, u'0');
            valores = {nombre, *cuit11,    pago,        galicia,          *cbu,
                       {},     redondeado, comprobante, texto("CTAASOC"), hoy};
            cuentaListado = digitos;
            if (!m_primerPago.isValid() || pago < m_primerPago)
                m_primerPago = pago;
        }
        const std::optional<QByteArray> r = m_c.Registro(Galicia(clase), valores, rst);
        if (!r)
            return std::nullopt;
        tipo.lineas += *r;
        tipo.cuenta = orden;
        tipo.centavos += centavos;
        m_centavos += centavos;
        m_c.AnotoProveedor(texto("CTAASOC"), m_c.pedido().hasta);

        static const std::array<QString, 4> claves{QStringLiteral("CH  "), QStringLiteral("CHPD"),
                                                   QStringLiteral("ACRE"), QStringLiteral("TRAN")};
        const bool conOrden = clase == Clase::Cheque || clase == Clase::ChequeDiferido;
        return cuitTexto + QLatin1Char(' ') + nombre.left(25).leftJustified(25) + QLatin1Char(' ') +
               (conOrden ? beneficiario : QString()).left(35).leftJustified(35) +
               QStringLiteral("  ") + claves[static_cast<int>(clase)] + QStringLiteral("  ") +
               fechaListado.toString(QStringLiteral("dd/MM/yyyy")).leftJustified(10) +
               RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 13) +
               QLatin1Char(' ') + cuentaListado;
    }

    // The files assembled: each kind's header before its lines, the cheque and credit files
    // numbered in turn.
    bool Completo()
    {
        const QDate hoy = m_c.pedido().fecha;
        static const std::array<QString, 3> letras{QStringLiteral("C"), QStringLiteral("D"),
                                                   QStringLiteral("A")};
        for (int k = 0; k < 3; ++k) {
            const Tipo &t = m_tipos[k];
            if (t.cuenta == 0)
                continue;
            m_numero = (m_numero + 1) % 100;
            std::vector<RF::Valor> valores{{},
                                           letras[k],
                                           m_p.empresa.left(2),
                                           hoy,
                                           QString::number(m_numero).rightJustified(2, u'0'),
                                           hoy,
                                           m_cliente,
                                           DatosGenerales.NombreEmpresa.left(40),
                                           t.cuenta,
                                           static_cast<double>(t.centavos) / 100,
                                           t.primera,
                                           t.segunda};
            if (m_p.office)
                valores.push_back(k == 2 ? QStringLiteral("000") : m_sucursal);
            if (!escribo(static_cast<Clase>(k), m_c.Registro(Cabecera(m_p.office), valores), {}))
                return false;
        }
        const Tipo &t = m_tipos[3];
        if (t.cuenta == 0)
            return true;
        const QString cuit =
            RutinasSoporte::Ceros(
                RutinasGenerales::DejoSoloDigitos(DatosGenerales.Cuit, DatosGenerales.PAIS), 11)
                .value_or(QString());
        return escribo(
            Clase::Transferencia,
            m_c.Registro(CabeceraTransferencias(), {{},
                                                    m_empresaTB,
                                                    cuit,
                                                    RutinasSoporte::CuentaGalicia(m_cbu),
                                                    m_cbu,
                                                    static_cast<double>(t.centavos) / 100,
                                                    m_primerPago}),
            m_c.Registro(PieTransferencias(), {{}, m_empresaTB, t.cuenta}));
    }

    double Total() const { return static_cast<double>(m_centavos) / 100; }

    SoporteBancos::Contador Contador()
    {
        return SoporteBancos::ContadorEnTablas(m_c, kClave, 27, 2, m_fila,
                                               [this] { return QString::number(m_numero); });
    }

private:
    const RF::Tabla &Galicia(Clase clase) const { return SoporteGalicia::Linea(clase, m_p.office); }

    bool escribo(Clase clase, const std::optional<QByteArray> &cabecera,
                 const std::optional<QByteArray> &pie)
    {
        if (!cabecera || (clase == Clase::Transferencia && !pie))
            return false;
        QIODevice *archivo = m_c.archivos().Abro(m_c.Ruta(Archivo(clase)));
        if (archivo == nullptr)
            return false;
        const QByteArray todo =
            *cabecera + m_tipos[static_cast<int>(clase)].lineas + pie.value_or(QByteArray());
        return archivo->write(todo) == todo.size();
    }

    const QString m_fila;
    int m_numero;
    QString m_cliente, m_empresaTB, m_cbu, m_sucursal;
    std::array<Tipo, 4> m_tipos;
    qint64 m_centavos = 0;
    QDate m_primerPago;
};

} // namespace

int UltimoArchivo()
{
    return numeroDe(RutinasPemrin::LeoFuncionTablas(kClave));
}

Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida)
{
    SoporteBancos::Envio envio(std::move(pedido),
                               {QStringLiteral("SB"), QStringLiteral("AC"), QStringLiteral("AB")});
    EscrituraGalicia galicia(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco Galicia"),
        {QStringLiteral("Cuenta : ") + parametros.nroCliente.trimmed(),
         QStringLiteral("Empresa: ") + parametros.empresa},
        QStringLiteral("C.U.I.T.      Razon Social              Orden del Cheque                 "
                       "    FP  Vencimiento     Importe Sucursal o Cuenta"));
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        galicia,
        QStringLiteral("MOVFDOSI.CODCOMP,MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,"
                       "MOVFDOSI.ORDENCHEQ AS ORDENCHEQF,PROVEEDO.RAZONSOC,PROVEEDO.CUIT,"
                       "PROVEEDO.DIRECCION,PROVEEDO.LOCALIDAD,PROVEEDO.CODPOSTAL,"
                       "PROVEEDO.CUENTA AS CUENTAP,PROVEEDO.FORMAPAGO"),
        81);
    e.contador = galicia.Contador();
    e.totalPositivo = true;
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

} // namespace SoporteGalicia
