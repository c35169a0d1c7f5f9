/*
 * Carries library-style packets to a printer on a COM port and keeps its last answer. The order is
 * OpenComFiscal, InitFiscal, then MandaPaqueteFiscal with UltimaRespuesta after it as often as
 * needed, and CloseComFiscal at the end. Biblioteca() hands out one shared object, so there is a
 * single open port and a single stored answer at a time.
 */
#include "BibliotecaFiscal.h"

#include "EnlaceFiscal.h"
#include "PuertoFiscal.h"

#include <QRandomGenerator>

namespace {

class BibliotecaSerie final : public BibliotecaFiscal
{
public:
    int OpenComFiscal(int puerto, int) override
    {
        if (puerto < 1 || puerto > 9)
            return -1;
        m_puerto = FISCAL::CreoPuerto();
        if (!m_puerto || !m_puerto->abro(QStringLiteral("COM") + QString::number(puerto))) {
            m_puerto.reset();
            return -1;
        }
        m_manejador = puerto;
        m_respuesta.clear();
        return m_manejador;
    }
    int InitFiscal(int manejador) override { return valido(manejador) ? 0 : -1; }
    int MandaPaqueteFiscal(int manejador, const QByteArray &paquete) override
    {
        // Cleared first, so that after a failed send UltimaRespuesta gives 512 blanks and not the
        // answer to an earlier command.
        m_respuesta.clear();
        if (!valido(manejador) || paquete.isEmpty())
            return -1;
        // Zero means that no number was drawn yet: the first packet goes out with 33 to 52, later
        // ones count up to 127 and go on at 32.
        if (m_secuencia == 0)
            m_secuencia = 32 + static_cast<int>(QRandomGenerator::global()->bounded(20));
        m_secuencia = m_secuencia >= 127 ? 32 : m_secuencia + 1;
        const quint8 comando = static_cast<quint8>(paquete.at(0));
        if (!m_puerto->escribo(EnlaceFiscal::ArmoPaquete(static_cast<quint8>(m_secuencia), comando,
                                                         paquete.mid(1))))
            return -1;
        // The body comes without STX (2) and ETX (3), which the checksum covers, hence the 5. An
        // answer with another sequence or command does not belong to this packet and counts as a
        // failure.
        const EnlaceFiscal::Respuesta r =
            EnlaceFiscal::LeoRespuesta(*m_puerto, EnlaceFiscal::EsperasConfiguradas());
        if (r.resultado != EnlaceFiscal::Resultado::Aceptada || r.cuerpo.size() < 3 ||
            r.suma != EnlaceFiscal::Suma(r.cuerpo, 5) ||
            static_cast<quint8>(r.cuerpo.at(0)) != m_secuencia ||
            static_cast<quint8>(r.cuerpo.at(1)) != comando)
            return -1;
        m_respuesta = r.cuerpo.mid(r.cuerpo.at(2) == EnlaceFiscal::FS ? 3 : 2);
        return 0;
    }
    QByteArray UltimaRespuesta(int) override
    {
        return m_respuesta.left(512).leftJustified(512, ' ');
    }
    void CloseComFiscal(int manejador) override
    {
        if (manejador == m_manejador && m_puerto) {
            m_puerto->cierro();
            m_puerto.reset();
        }
        m_manejador = -1;
    }
    void BusyWaitingMode(int) override {}
    int VersionDLLFiscal() override { return 100; }

private:
    bool valido(int manejador) const
    {
        return manejador >= 0 && manejador == m_manejador && m_puerto && m_puerto->abierto();
    }

    std::unique_ptr<PuertoFiscal> m_puerto;
    int m_manejador = -1;
    int m_secuencia = 0;
    QByteArray m_respuesta;
};

} // namespace

namespace FISCAL {

BibliotecaFiscal &Biblioteca()
{
    static BibliotecaSerie biblioteca;
    return biblioteca;
}

} // namespace FISCAL
