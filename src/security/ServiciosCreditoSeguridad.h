#pragma once

// Installs the supervisor's approval (the password prompt in mode "CE") and the event mail as
// the services of the credit check.
namespace ServiciosCreditoSeguridad {

void Instalo();

} // namespace ServiciosCreditoSeguridad
