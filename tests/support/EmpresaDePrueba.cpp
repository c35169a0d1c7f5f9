#include "EmpresaDePrueba.h"

#include "Conexiones.h"
#include "Esquema.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "TablasFilas.h"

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
    Sistema::reemplazoFinDelPrograma([this](int codigo) { finales.append(codigo); });
    RutinasGenerales::LimpioParametros();
    ASSERT_TRUE(Esquema::CreoTablasFaltantes(*ConexionGestion))
        << ConexionGestion->ErrDescription().toStdString();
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

void EmpresaDePrueba::ejecuto(const QString &sentencia)
{
    ASSERT_TRUE(ConexionGestion->Execute(sentencia))
        << sentencia.toStdString() << ": " << ConexionGestion->ErrDescription().toStdString();
}

QStringList EmpresaDePrueba::columna(const QString &consulta)
{
    QStringList v;
    Recordset rst;
    ConexionGestion->OpenRecordset(consulta, rst, 3, 3);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        v << rst.Fields(0).toString();
    return v;
}

void EmpresaDePrueba::filaTablas(const QString &clave, const QString &funcion)
{
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}))
        << clave.toStdString() << ": " << ConexionGestion->ErrDescription().toStdString();
}

QStringList EmpresaDePrueba::clavesTablas(const QString &prefijo)
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), prefijo);
    QStringList claves;
    for (; !rst.Eof(); rst.MoveNext())
        claves << rst.Texto(QStringLiteral("CLAVE"));
    return claves;
}

QString EmpresaDePrueba::funcionTablas(const QString &clave)
{
    Recordset rst;
    if (!ConexionGestion->OpenRecordset(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                                        {clave}, rst, 3, 2))
        return QStringLiteral("<no existe>");
    return rst.Texto(QStringLiteral("FUNCION"));
}
