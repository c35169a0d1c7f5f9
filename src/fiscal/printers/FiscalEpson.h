#pragma once

#include "EnlaceFiscal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class PuertoFiscal;

// The commands of the framed printers, one routine each, over one exchange that frames the
// packet, sends it, waits for the answer and splits it into the answer table (0 the number of
// fields, 1 the printer status, 2 the fiscal status, 3 on the command's own fields). One printer
// at a time: the module's state (sequence, port, table) is shared by the driver and the
// closing window.
class FiscalEpson final
{
public:
    static FiscalEpson &Modulo();

    // The port, opened on the name ("COM2"); false when it does not open.
    bool AbroPuerto(const QString &nombre);
    // Closes it, ignoring any error.
    void CierroPuerto();
    bool PuertoAbierto() const;

    void LimpioCampos();
    void AgregoCampo(const QString &valor);
    // One exchange with the fields built so far; false on a refusal, a time-out or a protocol
    // error, each shown to the user. No packet is ever sent again by itself.
    bool EnvioComando(int comando, int cantidad);
    // The status words of the last answer: false when bit 15 of either is set (the printer or
    // its fiscal part refused the command; paper out is a printer error).
    bool ControloEstado() const;
    // The n-th field of the text (after its n-th FS); "" when it has fewer.
    static QString SacoCampo(const QString &texto, int n);
    // "P" advances (from 127 to 32), "U" leaves it; the first call picks one from 32 to 51.
    int ProximaSecuencia(QChar modo);
    void MuestroError(const QString &texto);
    // 0 the number of fields, 1 the declared answer count, 2 the command in decimal, 3 on
    // the fields.
    bool ComandoGenerico(const QStringList &arreglo);

    bool Estado(const QString &modo);
    bool AbroTique();
    bool ItemTique(const QString &descripcion, const QString &cantidad, const QString &precio,
                   const QString &tasa, const QString &calificador, const QString &bultos,
                   const QString &ocho, const QString &interno);
    bool PagoTique(const QString &descripcion, const QString &monto, const QString &calificador);
    bool CanceloTique();
    bool CierroTique();
    // The nineteen fields of the opening, as the routine cuts them.
    bool AbroFactura(const QStringList &campos);
    bool ItemFactura(const QString &descripcion, const QString &cantidad, const QString &precio,
                     const QString &tasa, const QString &calificador, const QString &bultos,
                     const QString &ocho, const QString &linea2, const QString &linea3,
                     const QString &linea4, const QString &porcentaje, const QString &interno);
    bool PagoFactura(const QString &descripcion, const QString &monto, const QString &calificador);
    bool CanceloFactura();
    bool CierroFactura(const QString &tipo, const QString &letra, const QString &tercero);
    bool PercepcionFactura(const QString &descripcion, const QString &calificador,
                           const QString &monto);
    bool FijoLineaEncabezado(const QString &linea, const QString &texto);
    bool CierreX(const QString &imprime);
    bool CierreZ();
    bool AuditoriaFechas(const QString &desde, const QString &hasta, const QString &tipo);
    bool AuditoriaNumeros(const QString &desde, const QString &hasta, const QString &tipo);

    // The answer table's position; "" past its end.
    QString Respuesta(int posicion) const;
    const QByteArray &UltimoPaquete() const { return m_ultimoPaquete; }
    const QByteArray &Cuerpo() const { return m_cuerpo; }
    const QByteArray &Datos() const { return m_datos; }

    // For tests: the sequence number the next advance starts from, and a run that has not
    // answered yet.
    void FijoSecuencia(int secuencia, bool sincronizado);
    // For tests of the link's own checks: data as given, not built field by field.
    void FijoDatos(const QByteArray &datos) { m_datos = datos; }

private:
    FiscalEpson();
    bool comando(int codigo, int cantidad);

    std::unique_ptr<PuertoFiscal> m_puerto;
    QByteArray m_datos;
    QByteArray m_ultimoPaquete;
    QByteArray m_cuerpo;
    QStringList m_respuesta;
    int m_secuencia = 0;
    bool m_sincronizado = false;
    int m_intentos = 0;
};
