#include "PuertoFiscal.h"

#include "CargaDiferida.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "ErrorBaseDatos.h"
#include "ImpresorasEstacion.h"

#include <QLibrary>

// Where the build wrote the serial port's module (generated with the build).
extern const char kSerieConstruida[];

namespace {

// The serial line, made by the module that holds it (PuertoSerie.cpp), loaded once: a module
// missing or not the module is so for the whole run, and said where a line is opened.
using CreoPuertoSerieFuncion = PuertoFiscal *();

struct ModuloSerie
{
    CreoPuertoSerieFuncion *crea = nullptr;
    QString ruta;
    // Why it could not be loaded, in the loader's own words (English): for the error log only.
    QString motivo;
};

const ModuloSerie &moduloSerie()
{
    static const ModuloSerie m = [] {
        ModuloSerie cargado;
        cargado.ruta = CargaDiferida::RutaDelModulo(kSerieConstruida);
        QLibrary biblioteca(cargado.ruta);
        if (!biblioteca.load() ||
            !CargaDiferida::Resuelvo(biblioteca, "tmox_PuertoSerie", cargado.crea))
            cargado.motivo = biblioteca.errorString();
        return cargado;
    }();
    return m;
}

// A line by its port name ("COM1" ...), opened on the device the workstation maps it to.
class PuertoPorNombre final : public PuertoFiscal
{
public:
    bool abro(const QString &puerto) override
    {
        cierro();
        const QString dispositivo = RutinasImpresion::DispositivoDePuerto(puerto);
        if (dispositivo.isEmpty())
            return false;
        if (!m_linea) {
            const ModuloSerie &modulo = moduloSerie();
            if (modulo.crea == nullptr) {
                const QString titulo = QStringLiteral("Impresora Fiscal");
                if (ConexionGestion)
                    ConexionGestion->GrabarLog(
                        titulo, ErrorBaseDatos{0, modulo.motivo, modulo.ruta, {}, 0, {}, {}}, {});
                Dialogos::MsgBox(QStringLiteral("No se pudo cargar el módulo del puerto serie: ") +
                                     modulo.ruta,
                                 Dialogos::Icono::Critico, titulo);
                return false;
            }
            m_linea.reset(modulo.crea());
        }
        return m_linea->abro(dispositivo);
    }
    void cierro() override
    {
        if (m_linea)
            m_linea->cierro();
    }
    bool abierto() const override { return m_linea && m_linea->abierto(); }
    bool escribo(const QByteArray &bytes) override { return m_linea && m_linea->escribo(bytes); }
    std::optional<QByteArray> leo(int ms) override
    {
        if (!m_linea)
            return std::nullopt;
        return m_linea->leo(ms);
    }
    void descarto() override
    {
        if (m_linea)
            m_linea->descarto();
    }

private:
    std::unique_ptr<PuertoFiscal> m_linea;
};

FISCAL::FabricaPuertos &fabrica()
{
    static FISCAL::FabricaPuertos f;
    return f;
}

} // namespace

namespace FISCAL {

std::unique_ptr<PuertoFiscal> CreoPuertoSerie()
{
    return std::make_unique<PuertoPorNombre>();
}

void InstaloFabricaPuertos(FabricaPuertos f)
{
    fabrica() = std::move(f);
}

std::unique_ptr<PuertoFiscal> CreoPuerto()
{
    return fabrica() ? fabrica()() : CreoPuertoSerie();
}

} // namespace FISCAL
