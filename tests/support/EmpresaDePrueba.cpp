/*
 * Opens the program's two management connections on the test's database and fills the global
 * settings that go with them; TearDown lets go of both. SetUp stops early when the engine's own
 * SetUp skipped or failed. Otherwise the steps added through AgregoApertura run last, with the
 * connections opened and the settings in place. The helpers that read or write rows work through
 * ConexionGestion, so they need a SetUp that ran to its end.
 */
#include "EmpresaDePrueba.h"

#include "Conexiones.h"
#include "Dialecto.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"

#include <vector>

namespace {

// Built on the first call, so a support file's static initialiser can add its step whatever order
// the files are initialised in; the steps run in the order they were added.
std::vector<std::function<void(const BaseDePrueba &)>> &pasosDeApertura()
{
    static std::vector<std::function<void(const BaseDePrueba &)>> pasos;
    return pasos;
}

} // namespace

bool EmpresaDePrueba::AgregoApertura(std::function<void(const BaseDePrueba &)> paso)
{
    pasosDeApertura().push_back(std::move(paso));
    return true;
}

EmpresaDePrueba::EmpresaDePrueba()
{
    contenido = BaseDePrueba::Contenido::TablasDeLaEmpresa;
}

void EmpresaDePrueba::SetUp()
{
    PruebaDeMotor::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ConstantesInicio::CreoConexiones();
    for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get()})
        abro(*cn);
    ConexionGestionData->MostrarErrores = true;
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    RutinasBaseDatos::Base().FORMATOFECHA = ConexionGestion->FormatoFecha;
    RutinasBaseDatos::Base().FECHA = ConexionGestion->EntrecomilladorFecha;
    RutinasBaseDatos::Base().CONCATENACION = ConexionGestion->Concatenacion;
    RutinasBaseDatos::Empresa() = {base->carpeta(), QStringLiteral("Empresa de Prueba S.A."),
                                   QStringLiteral("A"), QStringLiteral("Tmox7")};
    // The handler captures this fixture, so TearDown must take it out before the object goes;
    // until then a fatal end just adds its code to finales.
    Sistema::reemplazoFinDelPrograma([this](int codigo) { finales.append(codigo); });
    RutinasGenerales::LimpioParametros();
    for (const auto &paso : pasosDeApertura())
        paso(*base);
}

void EmpresaDePrueba::TearDown()
{
    Sistema::reemplazoFinDelPrograma({});
    ModoOperacion.clear();
    RutinasBaseDatos::Base() = RutinasBaseDatos::BaseActual();
    RutinasBaseDatos::Empresa() = RutinasBaseDatos::EmpresaDelError();
    ConexionGestion.reset();
    ConexionGestionData.reset();
    ConexionContabilidad.reset();
    ConexionContabilidadData.reset();
    PruebaDeMotor::TearDown();
}

// ASSERT_TRUE leaves only this helper: the test that called it goes on unless it checks
// HasFatalFailure().
void EmpresaDePrueba::ejecuto(const QString &sentencia)
{
    ASSERT_TRUE(ConexionGestion->Execute(sentencia))
        << sentencia.toStdString() << ": " << ConexionGestion->ErrDescription().toStdString();
}

QStringList EmpresaDePrueba::columna(const QString &consulta)
{
    QStringList v;
    for (Recordset rst = LecturaDe(*ConexionGestion, consulta); !rst.Eof(); rst.MoveNext())
        v << rst.Fields(0).toString();
    return v;
}

void EmpresaDePrueba::filaTablas(const QString &clave, const QString &funcion)
{
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}))
        << clave.toStdString() << ": " << ConexionGestion->ErrDescription().toStdString();
}

QString EmpresaDePrueba::funcionTablas(std::initializer_list<std::pair<int, const char *>> piezas)
{
    QString f(100, u' ');
    // Positions count from 1 and QString from 0: the piece {36, "9"} changes index 35, and the
    // length stays 100.
    for (const auto &[pos, t] : piezas)
        f.replace(pos - 1, int(qstrlen(t)), QString::fromUtf8(t));
    return f;
}

Recordset EmpresaDePrueba::filasTablas(const QString &prefijo, const QString &columnas)
{
    // The column list goes into the statement as text, while the prefix is bound as a pattern that
    // goes with the escape clause; cuentaTablas pairs them the same way, so both cover the same
    // rows.
    return LecturaDe(*ConexionGestion,
                     QStringLiteral("SELECT ") + columnas +
                         QStringLiteral(" FROM TABLAS WHERE CLAVE LIKE ?") +
                         QLatin1String(Dialecto::kEscapeLike) + QStringLiteral(" ORDER BY CLAVE"),
                     {Dialecto::PrefijoLike(prefijo)});
}

QStringList EmpresaDePrueba::clavesTablas(const QString &prefijo)
{
    QStringList claves;
    for (Recordset rst = filasTablas(prefijo); !rst.Eof(); rst.MoveNext())
        claves << rst.Texto(QStringLiteral("CLAVE"));
    return claves;
}

int EmpresaDePrueba::cuentaTablas(const QString &prefijo)
{
    return CuentaDe(*ConexionGestion,
                    QStringLiteral("SELECT COUNT(*) FROM TABLAS WHERE CLAVE LIKE ?") +
                        QLatin1String(Dialecto::kEscapeLike),
                    {Dialecto::PrefijoLike(prefijo)});
}

QString EmpresaDePrueba::funcionTablas(const QString &clave)
{
    const Recordset rst = LecturaDe(
        *ConexionGestion, QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"), {clave});
    // The marker tells a missing row from one whose FUNCION is empty.
    return rst.Eof() ? QStringLiteral("<no existe>") : rst.Texto(QStringLiteral("FUNCION"));
}
