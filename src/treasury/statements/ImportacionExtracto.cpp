#include "ImportacionExtracto.h"

#include "ClsExtracti.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "GestionExtractos.h"
#include "LineasDanadas.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace ImportacionExtracto {

namespace {

using RegistroExtractoBanco::Lectura;
using RegistroExtractoBanco::Registro;
using RegistroExtractoBanco::Sistema;
using RutinasBaseDatos::ValorTexto;

// A statement numbers its lines with four digits.
constexpr int kUltimoRenglon = 9999;
// The progress bar's whole, half of it reading the file and half writing its lines.
constexpr qint64 kAvance = 10000;

void aviso(const QString &texto, Dialogos::Icono icono = Dialogos::Icono::Exclamacion,
           const QString &titulo = kTitulo)
{
    Dialogos::MsgBox(texto, icono, titulo);
}

void error(const QString &texto)
{
    aviso(texto, Dialogos::Icono::Critico, GestionExtractos::kTitulo);
}

// A code table row: its code and its text without trailing blanks.
struct Fila
{
    QString codigo, texto;
};

// The rows of a coded-table family under a prefix (bound, so that no code of the file or of
// the account reaches the statement's text), the code cut from the key.
std::vector<Fila> filas(const QString &prefijo, qsizetype desde, qsizetype largo,
                        const QString &salvo = {})
{
    Recordset rst;
    std::vector<Fila> leidas;
    if (!RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE, FUNCION"), prefijo))
        return leidas;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        if (!salvo.isEmpty() && clave.trimmed() == salvo)
            continue;
        QString texto = rst.Texto(QStringLiteral("FUNCION"));
        while (!texto.isEmpty() && texto.back() == QLatin1Char(' '))
            texto.chop(1);
        leidas.push_back({clave.leftJustified(desde + largo).mid(desde, largo), texto});
    }
    return leidas;
}

// The account's statement codes (family 71), by the code of key positions 18-19.
std::vector<Fila> codigosExtracto(const QString &cuenta)
{
    return filas(QStringLiteral("SI711") + cuenta.leftJustified(12), 17, 2);
}

// The bank's transaction codes (family 79, key positions 9-13), or the generic bank's when
// the bank has no header row; nothing when neither has any.
std::vector<Fila> codigosBanco(const QString &banco)
{
    const QString cabecera = QStringLiteral(".....");
    QString b = banco;
    if (RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI791") + b + cabecera).isEmpty()) {
        b = QStringLiteral("000");
        if (RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI791") + b + cabecera).isEmpty())
            return {};
    }
    return filas(QStringLiteral("SI791") + b, 8, 5, QStringLiteral("SI791") + b + cabecera);
}

const Fila *busco(const std::vector<Fila> &tabla, const QString &codigo)
{
    const QString c = codigo.trimmed();
    const auto f = std::find_if(tabla.begin(), tabla.end(),
                                [&](const Fila &x) { return x.codigo.trimmed() == c; });
    return f == tabla.end() ? nullptr : &*f;
}

// A movement of the file as it becomes a line.
struct Movimiento
{
    Registro registro;
    QString codigoExtracto, codigoContable, numero;
};

// What the file holds for the account within the dates.
struct Contenido
{
    std::vector<Movimiento> movimientos;
    bool haySaldo = false;
    double saldo = 0;
    QDate fechaSaldo;
    LineasDanadas danadas;
};

bool enVentana(const Pedido &p, const QDate &fecha)
{
    return (!p.desde.isValid() || fecha >= p.desde) && fecha <= p.hasta;
}

// The file read through, or until it holds more movements than `tope`, which the statement
// could not take: its memory stays that of the lines the statement can hold. Every line that
// does not read is noted with why, whatever account it might have been of.
void leoArchivo(QFile &archivo, const Pedido &p, Contenido &l, std::size_t tope,
                const std::function<void(int)> &avance)
{
    const qint64 total = archivo.size();
    qint64 numero = 0;
    while (!archivo.atEnd() && l.movimientos.size() <= tope) {
        ++numero;
        QByteArray linea = archivo.readLine(RegistroExtractoBanco::kLargoMaximo + 3);
        if (!linea.endsWith('\n') && !archivo.atEnd()) {
            // Longer than any record: what is left of it is passed over, a piece at a time.
            while (!archivo.atEnd() && !archivo.readLine(4096).endsWith('\n')) {
            }
            l.danadas.Anoto(
                numero,
                QStringLiteral("pasa de %1 caracteres.").arg(RegistroExtractoBanco::kLargoMaximo));
            continue;
        }
        while (linea.endsWith('\n') || linea.endsWith('\r'))
            linea.chop(1);
        if (avance)
            avance(int(std::min(kAvance / 2, (archivo.pos() * kAvance / 2 + total / 2) / total)));
        Registro r;
        switch (RegistroExtractoBanco::Leo(p.sistema, linea, p.codigo, r)) {
        case Lectura::Ajeno:
            continue;
        case Lectura::Ilegible:
            l.danadas.Anoto(numero, r.motivo);
            continue;
        case Lectura::Leido:
            break;
        }
        if (!enVentana(p, r.fecha))
            continue;
        r.importe = RutinasGenerales::RedondeoImportes(r.importe);
        if (r.saldo) {
            // The latest balance of the window; of two of one date, the later in the file.
            if (!l.haySaldo || r.fecha >= l.fechaSaldo || r.fecha >= p.hasta) {
                l.haySaldo = true;
                l.saldo = r.importe;
                l.fechaSaldo = r.fecha;
            }
            continue;
        }
        if (!r.numero.isEmpty())
            r.numero = r.numero.rightJustified(8, QLatin1Char('0')).right(8);
        l.movimientos.push_back({r, {}, {}, {}});
    }
}

// The statement code and the voucher of every movement; false after naming each code that the
// tables do not hold (once each).
bool codifico(std::vector<Movimiento> &movimientos, const std::vector<Fila> &banco,
              const std::vector<Fila> &extracto)
{
    QSet<QString> nombrados;
    bool bien = true;
    const auto falta = [&](const QString &texto) {
        bien = false;
        if (!nombrados.contains(texto)) {
            nombrados.insert(texto);
            aviso(texto);
        }
    };
    for (Movimiento &m : movimientos) {
        const Fila *mapeo = busco(banco, m.registro.transaccion);
        if (mapeo == nullptr) {
            falta(QStringLiteral("El Código de Extracto del Archivo ") + m.registro.transaccion +
                  QStringLiteral(" No Existe"));
            continue;
        }
        m.codigoExtracto = mapeo->texto.left(2);
        const Fila *definicion = busco(extracto, m.codigoExtracto);
        if (definicion == nullptr) {
            falta(QStringLiteral("El Código de Extracto ") + m.codigoExtracto +
                  QStringLiteral(" No Existe"));
            continue;
        }
        m.codigoContable = definicion->texto.left(2);
        const int digitos = definicion->texto.mid(5, 1).toInt();
        if (digitos != 0 && !m.registro.numero.isEmpty())
            m.numero =
                m.registro.numero.right(digitos).rightJustified(8, QLatin1Char('0')).right(8);
    }
    return bien;
}

// Every line in one transaction; the net of the lines, or nothing when any failed.
std::optional<double> graboRenglones(const Pedido &p, const std::vector<Movimiento> &movimientos,
                                     int primero, const std::function<void(int)> &avance)
{
    Transaccion t(*ConexionGestion);
    if (!t.Iniciada())
        return std::nullopt;
    double neto = 0;
    int rng = primero;
    for (const Movimiento &m : movimientos) {
        ClsExtracti l;
        l.setConexionActiva(*ConexionGestion);
        l.setFecha(p.fecha);
        l.setCuenta(p.cuenta);
        l.setRNG(QStringLiteral("%1").arg(rng++, 4, 10, QLatin1Char('0')));
        l.setFECHARNG(m.registro.fecha);
        l.setCODEXT(m.codigoExtracto);
        l.setCODCONT(m.codigoContable);
        l.setNROCOMP(m.numero);
        l.setDH(m.registro.dh);
        l.setImporte(m.registro.importe);
        if (!GestionExtractos::GraboRenglon(l, QStringLiteral("I"), {}))
            return std::nullopt;
        neto = RutinasGenerales::RedondeoImportes(neto + (m.registro.dh == QLatin1String("D")
                                                              ? m.registro.importe
                                                              : -m.registro.importe));
        if (avance)
            avance(int(kAvance / 2 +
                       qint64(rng - primero) * kAvance / 2 / qint64(movimientos.size())));
    }
    if (!t.commit())
        return std::nullopt;
    return neto;
}

} // namespace

Preparacion PreparoImportacion(const QDate &fecha, const QString &cuenta)
{
    clsConexion &cn = *ConexionGestion;
    Preparacion p;
    p.hasta = fecha;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT DATANET FROM PLANCTAS WHERE NROCUENTA = ?"),
            {ValorTexto(cuenta.trimmed())}, cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0) {
        const QString codigo = rst.Texto(QStringLiteral("DATANET")).trimmed();
        if (codigo.size() == 2)
            p.datacash = codigo;
        else if (codigo.size() == 3)
            p.newnet = codigo;
        else if (codigo.size() == 5)
            p.datanet = codigo;
    }
    Recordset ultima;
    if (RutinasBaseDatos::AbroRecordset(
            ultima,
            QStringLiteral("SELECT FECHARNG FROM EXTRACTI WHERE FECHA = ? AND CUENTA = ? AND "
                           "FECHARNG IS NOT NULL ORDER BY FECHARNG DESC"),
            {fecha, ValorTexto(cuenta.trimmed())}, cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0) {
        p.ultimaFecha = ultima.Fields(QStringLiteral("FECHARNG")).toDate();
        if (p.ultimaFecha.isValid())
            p.desde = p.ultimaFecha.addDays(1);
    }
    return p;
}

Campo VerificoImportacion(const Pedido &p)
{
    if (p.codigo.trimmed().isEmpty()) {
        aviso(QStringLiteral("Falta Código de Banco"));
        return Campo::Codigo;
    }
    if (!p.hasta.isValid()) {
        aviso(QStringLiteral("Debe ingresar la Fecha Hasta."));
        return Campo::Hasta;
    }
    if (p.desde.isValid() && p.hasta < p.desde) {
        aviso(QStringLiteral("La Fecha Desde no puede ser mayor que la Fecha Hasta."));
        return Campo::Hasta;
    }
    if (p.hasta > p.fecha) {
        aviso(QStringLiteral("La Fecha Hasta no puede ser mayor que la Fecha del Extracto."));
        return Campo::Hasta;
    }
    if (p.desde.isValid() && p.ultimaFecha.isValid() && p.ultimaFecha.addDays(1) > p.desde &&
        Dialogos::MsgBox(QStringLiteral("Advertencia! Hay renglones en el Extracto con Fecha "
                                        "mayor o igual a la Fecha Desde.\r\n¿Desea continuar?"),
                         Dialogos::Icono::Exclamacion, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return Campo::Desde;
    return Campo::Ninguno;
}

Fin ImportoExtracto(const Pedido &p, double &saldoAnterior, double &saldoActual,
                    const std::function<void(int)> &avance)
{
    const ::Sistema::RelojDeArena reloj;
    const int primero = GestionExtractos::ProximoRenglon(p.fecha, p.cuenta).toInt();
    const QString cuenta = p.cuenta.trimmed().leftJustified(12);
    const std::vector<Fila> extracto = codigosExtracto(cuenta);
    if (extracto.empty()) {
        error(QStringLiteral("No hay registros de códigos de extractos para la cuenta ") + cuenta +
              QStringLiteral("\r\nIngrese los mismos desde Opciones, Fondos, Extractos."));
        return Fin::Nada;
    }
    const QString ruta =
        QDir(DirectorioEmpresaActual).filePath(RegistroExtractoBanco::Archivo(p.sistema));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly) || archivo.size() == 0) {
        aviso(QStringLiteral("Archivo ") + ruta + QStringLiteral(" inexistente o vacío."));
        return Fin::Nada;
    }
    if (avance)
        avance(0);
    Contenido l;
    leoArchivo(archivo, p, l, std::size_t(std::max(0, kUltimoRenglon - (primero - 1))), avance);
    archivo.close();
    // A file with a line that does not read is not imported: the lines it holds would be
    // written without the movement of the damaged one, and the statement would not balance.
    if (l.danadas.Hay()) {
        error(l.danadas.Texto(ruta));
        aviso(QStringLiteral("Proceso Cancelado"));
        return Fin::Cancelado;
    }
    if (l.movimientos.empty()) {
        aviso(QStringLiteral("No existen Movimientos"));
        return Fin::SinMovimientos;
    }
    const QString banco = l.movimientos.front().registro.banco;
    const std::vector<Fila> bancarios = codigosBanco(banco);
    if (bancarios.empty()) {
        error(QStringLiteral("No se encuentra codificación de Datanet para el banco ") + banco +
              QStringLiteral(", ni para el banco genérico 000.\r\nIngrese la misma en Opciones, "
                             "Fondos, Datanet."));
        return Fin::Nada;
    }
    std::optional<double> neto;
    if (primero - 1 + qsizetype(l.movimientos.size()) > kUltimoRenglon)
        aviso(QStringLiteral("El Extracto no admite más de %1 renglones.").arg(kUltimoRenglon));
    else if (codifico(l.movimientos, bancarios, extracto))
        neto = graboRenglones(p, l.movimientos, primero, avance);
    if (!neto) {
        aviso(QStringLiteral("Proceso Cancelado"));
        return Fin::Cancelado;
    }
    if (primero == 1) {
        saldoAnterior = RutinasGenerales::RedondeoImportes(l.saldo - *neto);
        saldoActual = l.saldo;
    } else {
        saldoActual = RutinasGenerales::RedondeoImportes(saldoActual + *neto);
    }
    aviso(QStringLiteral("Proceso Terminado"));
    return Fin::Terminado;
}

} // namespace ImportacionExtracto
